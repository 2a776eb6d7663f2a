#pragma once

#include <string>
#include <vector>

#include "model/DamageAttributes.h"
#include "model/Effects.h"
#include "model/Enchantment.h"

namespace ninefold {

NINEFOLD_ENUM(ItemType, MainHand, Offhand, Armor, Ring, Necklace, Consumable);
NINEFOLD_ENUM(WeaponTypes, Sword, Bow, Staff, Dagger, Polearm, None);
NINEFOLD_ENUM(ArmorTypes, Other, Heavy, Light, Cloth);
NINEFOLD_ENUM(OffhandTypes, Shield, Wand, Arrow);
NINEFOLD_ENUM(ItemTiers, I, II, III, IV, V, VI, VII, VIII, IX, X);
NINEFOLD_ENUM(WeaponSpeed, Slow = 1, Normal = 2, Fast = 3);  // attacks a turn
NINEFOLD_ENUM(BaseAttributes, Armor, Damage, AbilityPower, CritChance);
NINEFOLD_ENUM(SpecialItemTypes, None, Ancient, Cursed, Primal);

inline constexpr int kHighestUnlockCost = 998;  // the town sells nothing dearer

// An entry of the item database.
struct ItemBase {
    int ID = 0;  // its position in itemBases, or in SpecialItems for a primal item
    std::string Name;
    ItemTiers Tier = ItemTiers::I;
    std::string Description;
    std::string SpecialDescription;  // stands for the first fixed enchantment
    std::string SpriteCategory;      // an armour's look on the hero
    std::string Sprite;
    std::string OnPlayerSprite;
    ItemType Type = ItemType::MainHand;
    WeaponTypes WeapType = WeaponTypes::None;
    ArmorTypes ArmorType = ArmorTypes::Other;
    OffhandTypes OffhandType = OffhandTypes::Shield;
    BaseAttributes BaseAttribute = BaseAttributes::Armor;
    int BaseAttributeValue1 = 0;
    int BaseAttributeValue2 = 0;
    WeaponSpeed Speed = WeaponSpeed::Normal;
    DamageAttributes DamageAttribute = DamageAttributes::Physical;
    int BaseRandomEnchants = 0;
    std::vector<EnchantmentTypes> BaseEnchants;
    std::vector<int> BaseEnchantLevels;
    int buildingLevelToUnlock = 0;
    int UnlockCost = 0;  // gold; 0 is free from the start, 999 cannot be bought
    SpecialItemTypes SpecialType = SpecialItemTypes::None;
    Motes particleSystem = Motes::none;
    Effects VisualEffect = Effects::Fireball;
};

}  // namespace ninefold
