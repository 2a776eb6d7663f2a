/*
 * Builds a hero with known gear and talents straight from the shipped catalogue, and compares a
 * hero read back from score data with the one it came from. The variant changes the weapon and the
 * talent tree, so one test can cover several heroes.
 */
#pragma once

#include <gtest/gtest.h>

#include "model/Bracelets.h"
#include "model/HeroState.h"
#include "state/services/ScoreData.h"
#include "support/TestCatalogue.h"

namespace ninefold {

// A hero with an augmented ancient weapon, enchanted armour, a primal ring and talents of each kind.
struct SampleHero : private Bracelets, HeroState {
    // Bases are built in the order listed, so the bracelets are complete when HeroState receives
    // them.
    explicit SampleHero(int variant = 0) : Bracelets(ShippedCatalogue()), HeroState(ShippedCatalogue(), *this) {
        using enum EnchantmentTypes;
        const Catalogue& catalogue = ShippedCatalogue();
        const auto wear = [&](EquipmentSlots slot, Item item) { worn[slot] = std::make_shared<Item>(std::move(item)); };
        const ItemBase& armor = *std::ranges::find(catalogue.itemBases, ItemType::Armor, &ItemBase::Type);
        // Picks one of the bases 4 to 7: variant 5 gives 4 + 1, base 5.
        wear(EquipmentSlots::MainHand, Item::Equipable(catalogue.itemBases[4 + variant % 4], {},
                                                       {{3, Strength}, {2, Dexterity}}, 2, SpecialItemTypes::Ancient));
        wear(EquipmentSlots::Armor, Item::Equipable(armor, {{1, health}}, {}, 0, SpecialItemTypes::None));
        wear(EquipmentSlots::Ring, Item::Equipable(catalogue.SpecialItems[3], {}, {}, 0, SpecialItemTypes::Primal));
        worn.MainHand()->Augmentation = catalogue.FindTalent(TalentNames::heavy_strike);
        // The tree goes round after seven: variant 9 takes the one at index 2. Each of its talents
        // lands in the active or the passive list by its usage.
        for (const TalentBase& talent : catalogue.allTalents[EnumValues<TalentTypes>[variant % 7]]) {
            auto& list = talent.Usage == Usages::ACTIVE ? talents.activeTalentList : talents.passiveTalentList;
            list.push_back(&talents.GetTalentWithName(talent.talentName));
        }
    }
};

inline void ExpectSameGear(const ScoreData& read, const HeroState& hero) {
    for (const EquipmentSlots slot : EnumValues<EquipmentSlots>) {
        const ItemPtr& worn = hero.worn[slot];
        // A worn item must be read back equal, and an empty slot must come back empty.
        EXPECT_TRUE(worn ? read.items[slot] && *read.items[slot] == *worn : !read.items[slot]) << NameOf(slot);
    }
    // Compared by name, as the two sides need not point at the same talent objects.
    const auto same = [](const TalentBase* a, const TalentBase* b) { return a->talentName == b->talentName; };
    EXPECT_TRUE(std::ranges::equal(read.activeTalents, hero.talents.activeTalentList, same));
    EXPECT_TRUE(std::ranges::equal(read.passiveTalents, hero.talents.passiveTalentList, same));
}

}  // namespace ninefold
