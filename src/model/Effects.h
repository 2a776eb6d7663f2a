#pragma once

#include "model/Enum.h"

namespace ninefold {

// The one-off effects of a fight.
NINEFOLD_ENUM(Effects, Fireball, Frostbolt, Damage, Arrow, Shadowbolt, Heal, Poisonbolt, Blizzard, Smite,
              ExplodingCorpses, FireStorm, DogeBolt, Pyroblast, Blessing, Curse, PhoenixTranstition, shadowExplosion,
              smallShadowExplosion, Thorns, EnemyDeath, HolyBolt);

// The lasting particles of a weapon, a buff or a level.
NINEFOLD_ENUM(Motes, none, fire, frost, poison, shadow, holy, spark, blood, leaf, stars, shield, smoke, dust, spores,
              sand, snow, embers, wisps);

}  // namespace ninefold
