/*
 * Declares one drawing routine per effect look, all with the same signature, so a caller can pick
 * any of them by function pointer and call it in the same way. Each gets the painter to draw on
 * and an `EffectFrame` as its only input, and returns nothing, so whatever varies from frame to
 * frame must arrive in that frame.
 */
#pragma once

#include "screens/run/stage/EffectLooks.h"

// The drawn part of each effect.
namespace ninefold::effect_shapes {

void Comet(Painter& painter, const EffectFrame& frame);
void GreatComet(Painter& painter, const EffectFrame& frame);
void DarkComet(Painter& painter, const EffectFrame& frame);
void Glob(Painter& painter, const EffectFrame& frame);
void Shard(Painter& painter, const EffectFrame& frame);
void Shaft(Painter& painter, const EffectFrame& frame);
void Spikes(Painter& painter, const EffectFrame& frame);
void Star(Painter& painter, const EffectFrame& frame);
void Paw(Painter& painter, const EffectFrame& frame);

void Slash(Painter& painter, const EffectFrame& frame);
void Pillar(Painter& painter, const EffectFrame& frame);
void RisingRings(Painter& painter, const EffectFrame& frame);
void Blast(Painter& painter, const EffectFrame& frame);
void SmallBlast(Painter& painter, const EffectFrame& frame);
void Wash(Painter& painter, const EffectFrame& frame);
void Wings(Painter& painter, const EffectFrame& frame);
void Skull(Painter& painter, const EffectFrame& frame);
void Ghost(Painter& painter, const EffectFrame& frame);

}  // namespace ninefold::effect_shapes
