#pragma once

#include <vector>

#include "gui/Painter.h"
#include "gui/Particles.h"
#include "model/Effects.h"

namespace ninefold {

inline constexpr float kFlightSeconds = 0.4f;

// One playing of an effect, in stage coordinates.
struct Playing {
    Effects effect{};
    Vec2 from;              // a projectile's start
    Vec2 to;                // the middle of the target, or of the enemies' side
    float bend = 0;         // how far above the straight line a projectile's path is pulled
    bool shadowed = false;  // the hero's weapon turns its colours to shadow
    float age = 0;
};

// Plays the effects of a fight.
class EffectPlayer {
public:
    explicit EffectPlayer(Random& random) : particles_(random) {}

    void Play(const Playing& playing);
    // The sparks of any hit.
    void Impact(Vec2 at, Color color, bool critical);

    void Update(float seconds);
    void Draw(Painter& painter) const;
    bool Empty() const { return playing_.empty() && particles_.Empty(); }

private:
    Particles particles_;
    std::vector<Playing> playing_;
};

}  // namespace ninefold
