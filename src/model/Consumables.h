#pragma once

#include <array>
#include <string>

#include "model/Item.h"
#include "platform/Random.h"

namespace ninefold {

inline constexpr std::array kPotionKinds = {PotionTypes::fire, PotionTypes::ice,  PotionTypes::poison, PotionTypes::str,
                                            PotionTypes::dex,  PotionTypes::inte, PotionTypes::armor};

// How long a potion lasts, drunk or thrown, before the town's bigger vials.
inline constexpr int kPotionTurns = 3;
inline constexpr int kThrownPerPotionLevel = 2;

int RollPotionLevel(Random& random);
int RollScrollLevel(Random& random);

// The type is one of kPotionKinds.
ItemPtr CreatePotion(PotionTypes type, int level, int potionPower);
ItemPtr CreatePotion(Random& random, int potionPower);
ItemPtr CreateEnchantScroll(EnchantmentTypes type, int level, Random& random);
ItemPtr CreateEnchantScroll(Random& random);

// The numbers follow the hero's potion power, so a carried potion's text is refreshed before it is shown.
std::string PotionDescription(PotionTypes type, int level, int potionPower);

std::string GetPotionSprite(PotionTypes type);
std::string GetEnchantScrollSprite(EnchantmentTypes type);

}  // namespace ninefold
