#pragma once

#include <string>
#include <vector>

#include "combat/VisualEffects.h"
#include "gui/Painter.h"

namespace ninefold {

// The numbers and words that pop out of a unit, rise and fade.
class FloatingTexts {
public:
    void Add(std::string text, Vec2 at, CColors kind);
    void Update(float seconds);
    void Draw(Painter& painter) const;
    bool Empty() const { return texts_.empty(); }

private:
    struct Text {
        std::string text;
        Vec2 start;
        Color color;
        float size = 0;
        float age = 0;

        Vec2 Position() const;
    };

    std::vector<Text> texts_;
};

}  // namespace ninefold
