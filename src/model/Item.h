#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/ItemBase.h"

namespace ninefold {

struct GameEvents;
struct TalentBase;

NINEFOLD_ENUM(ConsumableType, Scroll, Potion);
NINEFOLD_ENUM(PotionTypes, none, fire, ice, poison, str, dex, inte, armor);

inline constexpr std::size_t kMaxRandomEnchantments = 3;

// A piece of equipment, or a stack of potions or scrolls (see Consumables.h).
struct Item {
    // Equipment with no enchantments yet, not even its fixed ones (see Enchantments.h).
    static Item Equipable(const ItemBase& base);
    // Equipment whose rolls are known, with its fixed enchantments and its texts.
    static Item Equipable(const ItemBase& base, std::vector<Enchantment> baseRandom, std::vector<Enchantment> random,
                          int upgradeLevel, SpecialItemTypes specialType);

    bool IsConsumable() const { return Type == ItemType::Consumable; }
    bool IsPotion() const { return IsConsumable() && ConsumType == ConsumableType::Potion; }
    bool IsScroll() const { return IsConsumable() && ConsumType == ConsumableType::Scroll; }

    // With the special type's prefix and the upgrade level.
    std::string Name() const;
    int BaseDamageMin(int activeCurses) const;
    int BaseDamageMax(int activeCurses) const;
    int BaseArmor() const;

    // The level at which one of its enchantments works, upgrades counted, and its value there.
    int EffectiveLevel(const Enchantment& enchantment) const;
    float StatBonus(const Enchantment& enchantment) const;

    // The first fixed enchantment of the type, or null. Rolled ones do not count.
    const Enchantment* HasEnchantment(EnchantmentTypes type) const;

    void UpgradeItem(int levels, GameEvents& events);
    // Rebuilds the three texts of equipment after any change to its enchantments.
    void UpdateItemStats();

    bool operator==(const Item&) const = default;

    int ID = 0;
    std::string name;
    int baseArmor = 0;
    int baseDamageMin = 0;
    int baseDamageMax = 0;
    WeaponSpeed Speed{};
    std::string DescriptionBase;
    std::string Description;
    std::string AdditionalInfo;
    std::string SpecialDescription;
    std::string SpriteCategory;
    std::string Sprite;
    std::string OnPlayerSprite;
    ItemType Type{};
    WeaponTypes WeapType{};
    ArmorTypes ArmorType{};
    ItemTiers Tier{};
    OffhandTypes OffhandType{};
    int BaseRandomEnchantments = 0;
    EnchantmentTypes EnchantType{};
    ConsumableType ConsumType{};
    int ConsumableLevel = 0;
    PotionTypes PotionType{};
    std::vector<Enchantment> Enchantments;            // rolled
    std::vector<Enchantment> baseRandomEnchantments;  // rolled from the armour type's list
    std::vector<Enchantment> baseEnchantments;        // fixed
    std::vector<EnchantmentTypes> baseEnchantsTypes;
    std::vector<int> baseEnchantsLevels;
    bool MysteryItem = false;
    Motes ParticleSys{};
    Effects VisualEffect{};
    int UpgradeLevel = 0;
    bool OnPlayer = false;
    SpecialItemTypes SpecialType{};
    const TalentBase* Augmentation = nullptr;
    DamageAttributes DamageAttribute{};
    int Quantity = 0;
};

// One place holds an item at a time; panels, buffs and modifiers may still refer to it after it has left.
using ItemPtr = std::shared_ptr<Item>;

}  // namespace ninefold
