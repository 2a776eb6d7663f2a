/*
 * Finds the town building for an item base, first by its item type and then, for weapons, offhands
 * and armor, by a table for the finer type.
 */
#include "model/Buildings.h"

namespace ninefold {

std::optional<Buildings> BuildingOf(const ItemBase& item) {
    using enum Buildings;
    constexpr auto kNone = std::nullopt;
    using Family = std::optional<Buildings>;
    // The enum is the index of each table, so the entries must follow the order of its
    // enumerators.
    static constexpr EnumArray<WeaponTypes, Family> kWeapons{
        {Blacksmith, HuntersTent, MagesGuild, HuntersTent, Blacksmith, kNone}};
    static constexpr EnumArray<OffhandTypes, Family> kOffhands{{Blacksmith, MagesGuild, HuntersTent}};
    static constexpr EnumArray<ArmorTypes, Family> kArmors{{kNone, Blacksmith, HuntersTent, MagesGuild}};

    switch (item.Type) {
        case ItemType::MainHand: return kWeapons[item.WeapType];
        case ItemType::Offhand: return kOffhands[item.OffhandType];
        case ItemType::Armor: return kArmors[item.ArmorType];
        case ItemType::Ring:
        case ItemType::Necklace: return Mystic;
        // Consumables, for example, belong to no building.
        default: return kNone;
    }
}

}  // namespace ninefold
