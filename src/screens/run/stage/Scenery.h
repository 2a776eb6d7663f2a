#pragma once

#include <optional>

#include "gui/Gui.h"
#include "gui/Particles.h"
#include "model/Level.h"

namespace ninefold {

// A level's background in its three layers, with what drifts between them.
class Scenery {
public:
    explicit Scenery(Random& random) : particles_(random) {}

    // `view` is in stage coordinates. The nearer a layer, the more of the shake it takes.
    void Draw(Gui& gui, const Rect& view, const Level& level, std::optional<int> secretTint, Vec2 shake);

private:
    Particles particles_;
    const Level* level_ = nullptr;
    std::optional<int> secretTint_;
    float sinceChange_ = 1;
};

}  // namespace ninefold
