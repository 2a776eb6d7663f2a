/*
 * Wires the controllers for talents, skills, gear and rewards to one hero, one game and one fight,
 * so a test can act through one and see the effect in another. They share their state through a
 * single RunContext. The combat callbacks go to an empty listener, so the fight does not drive
 * these controllers through them. Helpers make gear, fill the bag, teach talents and open a fight
 * that will not end by itself.
 */
#pragma once

#include <gtest/gtest.h>

#include "combat/CombatController.h"
#include "combat/Levels.h"
#include "inventory/BraceletController.h"
#include "inventory/ComparePanel.h"
#include "inventory/Rewards.h"
#include "model/HeroState.h"
#include "model/PanelStack.h"
#include "model/RunStatistics.h"
#include "platform/MemoryFiles.h"
#include "progression/LevelUpWindow.h"
#include "progression/PassivePanel.h"
#include "progression/RunEffects.h"
#include "progression/SkillsController.h"
#include "progression/TalentBar.h"
#include "progression/UnitDescription.h"
#include "state/MainGameController.h"
#include "support/DeafListener.h"
#include "support/TestCatalogue.h"

namespace ninefold {

// A hero with every controller of growth and gear, but no map. Everything in the town is bought, and the
// hero starts in a plain sword and armour.
class HeroRig : public testing::Test, private DeafListener {
public:
    HeroRig();

    // Equipment with nothing on it but these rolled enchantments.
    static ItemPtr Gear(ItemType type, std::vector<Enchantment> enchantments = {},
                        WeaponTypes weapon = WeaponTypes::Sword);
    // Puts the item in the bag and opens its panel.
    void Inspect(const ItemPtr& item);
    void Wear(const ItemPtr& item) { inventory.EquipItem(item, false); }
    void FillBag();

    // The run's own copy, whose numbers a test may set.
    Talent& TalentNamed(TalentNames name) { return hero.talents.GetTalentWithName(name); }
    Talent& Learn(TalentNames name, std::vector<int> primaryValues);
    void UnlockTalentsInTown(bool unlocked);
    // Against enemies that outlast any test. It is then the hero's turn.
    void StartFight();

    // A copy for this rig alone, so a test's edits do not reach others. It stands first because
    // the game, the hero and the levels are built from it.
    Catalogue catalogue;
    MemoryFiles files;
    MainGameController game{catalogue, files};
    HeroState hero{catalogue, game.bracelets};
    RunStatistics statistics;
    PanelStack panels;
    Levels levels{catalogue, game.events};
    Scheduler clock;
    CombatController combat{game, clock, hero, statistics, levels, *this};
    Player& player = combat.player;
    // Refers to the objects above and must come after them. The controllers below take it, and
    // some also take controllers declared before them, so the order matters there too.
    RunContext run{game, hero, player, combat, panels, statistics};

    Talents talents{run};
    LevelUpWindow levelUp{run, talents};
    SkillsController skills{run, levelUp};
    RunEffects effects{run};
    TalentBar bar{run};
    PassivePanel passives{run};
    UnitDescription description{run};
    InventoryController inventory{run, talents, effects};
    EnchantMode enchantMode{run, inventory};
    ItemPanel itemPanel{run, inventory, enchantMode};
    ComparePanel comparePanel{run, itemPanel};
    BraceletController bracelet{run};
    Rewards rewards{run, inventory, itemPanel, talents, bracelet};
};

// The body runs once all members exist, which is why the first gear can already go through the
// inventory.
inline HeroRig::HeroRig() : catalogue(FreshCatalogue()) {
    game.UnlockedItems.assign(game.UnlockedItems.size(), true);
    UnlockTalentsInTown(true);
    Wear(Gear(ItemType::MainHand));
    Wear(Gear(ItemType::Armor));
}

// The weapon argument counts for the main hand only; any other type gets no weapon type and
// ability power in place of damage.
inline ItemPtr HeroRig::Gear(ItemType type, std::vector<Enchantment> enchantments, WeaponTypes weapon) {
    const bool isWeapon = type == ItemType::MainHand;
    const ItemBase base{.Name = "gear",
                        .Type = type,
                        .WeapType = isWeapon ? weapon : WeaponTypes::None,
                        .BaseAttribute = isWeapon ? BaseAttributes::Damage : BaseAttributes::AbilityPower,
                        .BaseAttributeValue1 = 10,
                        .BaseAttributeValue2 = 20};
    return std::make_shared<Item>(Item::Equipable(base, {}, std::move(enchantments), 0, SpecialItemTypes::None));
}

inline void HeroRig::Inspect(const ItemPtr& item) {
    // An item already in the bag is not added a second time. FindSlot is asked again afterwards,
    // because the slot is known only once the item is in.
    if (inventory.FindSlot(*item) < 0) inventory.AddItemToInventory(item);
    itemPanel.SlotClicked(inventory.FindSlot(*item));
}

// Each round makes a new ring, so no two slots share one item. On a full bag nothing happens.
inline void HeroRig::FillBag() {
    while (!inventory.IsFull()) inventory.AddItemToInventory(Gear(ItemType::Ring));
}

inline Talent& HeroRig::Learn(TalentNames name, std::vector<int> primaryValues) {
    // The values are set before the talent is selected, so that whatever selecting it works out
    // already uses them.
    TalentNamed(name).PrimaryValues = std::move(primaryValues);
    talents.SelectTalent(name);
    return TalentNamed(name);
}

inline void HeroRig::UnlockTalentsInTown(bool unlocked) {
    // Owning a talent and having it enabled are separate flags in the town, and both are set
    // together here.
    for (auto* trees : {&game.TalentsUnlocked, &game.TalentsEnabled}) {
        // Assigning at the present size changes the flags but keeps the shape of each tree.
        for (std::vector<bool>& tree : *trees) tree.assign(tree.size(), unlocked);
    }
}

inline void HeroRig::StartFight() {
    combat.InitiateNewRoom(RoomTypes::Normal);
    for (Enemy* enemy : combat.GetEnemies()) {
        // The base is raised first and the current health filled up after it, since the maximum
        // follows from the base. The other way round the enemies would keep their old health.
        enemy->BaseMaxHealth.SetBaseValue(100'000);
        enemy->SetCurrentHealth(enemy->MaxHealth());
    }
    // Plays out the opening of the fight, so the test starts with nothing pending.
    clock.RunUntilIdle();
}

}  // namespace ninefold
