#pragma once

#include "combat/Enemy.h"
#include "screens/HeroFigure.h"
#include "screens/run/stage/Actor.h"

namespace ninefold {

// From the start of an attack to its end.
inline constexpr float kStrikeSeconds = 0.4f;

// Each draws the figure with its shadow, and adds what its buffs and its element give off to `motes`.
void DrawHero(Gui& gui, Actor& actor, HeroFigure& figure, const HeroLook& look, Particles& motes);
void DrawEnemy(Gui& gui, Actor& actor, Particles& motes);

// No colour for an enemy that has no element.
Color ElementColor(const Enemy& enemy);

}  // namespace ninefold
