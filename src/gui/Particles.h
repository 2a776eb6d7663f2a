#pragma once

#include <string_view>
#include <vector>

#include "gui/Painter.h"
#include "platform/Random.h"

namespace ninefold {

// Size, life and speed vary a little from one particle to the next.
struct ParticleStyle {
    enum class Look { Light, Smoke, Dot, Streak };

    Color color = kWhite;
    Color otherColor;  // where visible, particles take shades between the two
    Look look = Look::Light;
    float size = 24;
    float endSize = 0.4f;  // as a share of the first
    float life = 0.8f;
    float speed = 120;
    float direction = -90;  // degrees, clockwise from the right
    float spread = 360;
    float gravity = 0;
    float drag = 0;
    float sway = 0;
    std::string_view sprite;  // A spinning glyph in place of the look. The name must outlive the particles.
};

class Particles {
public:
    // `random` is the stream for looks, never the rules' own.
    explicit Particles(Random& random) : random_(random) {}

    void Burst(const ParticleStyle& style, const Rect& area, int count);
    // Call in every frame for a steady flow.
    void Stream(const ParticleStyle& style, const Rect& area, float perSecond, float seconds);
    void Update(float seconds);
    void Draw(Painter& painter) const;

    bool Empty() const { return particles_.empty(); }
    void Clear() { particles_.clear(); }

private:
    struct Particle {
        ParticleStyle style;
        Vec2 position;
        Vec2 velocity;
        float phase = 0;
        float age = 0;
    };

    static void Draw(Painter& painter, const Particle& particle);

    Random& random_;
    std::vector<Particle> particles_;
};

}  // namespace ninefold
