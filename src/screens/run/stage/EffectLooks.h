#pragma once

#include "gui/Painter.h"
#include "gui/Particles.h"
#include "model/Effects.h"

namespace ninefold {

// An effect in one frame.
struct EffectFrame {
    Vec2 at;
    float heading = 0;   // of a projectile, in degrees
    float progress = 0;  // from 0 to 1
    Color color;
};

// How an effect looks: a drawn shape, and the particles that it sheds.
struct EffectLook {
    void (*draw)(Painter&, const EffectFrame&) = nullptr;
    Color color;
    float seconds = 0;  // projectiles all take the same time
    ParticleStyle stream;
    float perSecond = 0;
    Rect source{-8, -8, 16, 16};  // of the stream, from the effect's place
    ParticleStyle burst;          // as it appears, or as a projectile arrives
    int burstCount = 0;
};

const EffectLook& LookOf(Effects effect);

}  // namespace ninefold
