#pragma once

#include "gui/Particles.h"
#include "model/Effects.h"

namespace ninefold {

const ParticleStyle& MoteStyle(Motes motes);

// Call in every frame. Does nothing for none.
void StreamMotes(Particles& particles, Motes motes, const Rect& area, float perSecond, float seconds);

}  // namespace ninefold
