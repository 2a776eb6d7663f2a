/*
 * Brings the game's long texts to the screen one by one and has each audited, without keeping
 * pictures, so it uses Check where other tours use Snap. TourItemTexts covers buildings, items,
 * potions, scrolls, talismans and enemies; TourTalentTexts covers talents in the town, in level-up
 * offers, on the bar, among the passives and as augmentations. Both work in the town first and
 * then in a late run. The helpers close what they open, since the next one starts from a screen
 * without panels.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "model/Consumables.h"
#include "playtest/screens/Chapters.h"
#include "playtest/screens/Heroes.h"

namespace ninefold {
namespace {

// Opens and closes "PREFIX0", "PREFIX1" and so on.
void OpenEach(Tour& tour, const std::string& prefix, const std::string& close) {
    // Stops at the first number that has no control, so the names must run on from 0 without a
    // gap. A control that is there but cannot be tapped is passed over and does not end the loop.
    for (int i = 0; tour.player.Find(prefix + std::to_string(i)); ++i) {
        if (!tour.player.CanTap(prefix + std::to_string(i))) continue;
        tour.player.Tap(prefix + std::to_string(i));
        tour.Check(prefix + std::to_string(i));
        tour.player.Tap(close);
    }
}

void CheckItem(Tour& tour, RunScene& run, const ItemPtr& item) {
    // The late run's bag is full, so a slot has to be freed before the item can be added.
    run.inventory.MakeSlotEmpty(0);
    run.inventory.AddItemToInventory(item);
    run.itemPanel.SlotClicked(run.inventory.FindSlot(*item));
    run.comparePanel.Open();
    tour.Check(item->Name());
    tour.ClosePanels();
    run.rewards.ShowItemReward(item);
    tour.Check(item->Name());
    // Closed, not taken, so the item does not enter the bag a second time.
    run.rewards.CloseItemRewardScreen();
}

void CheckTownTalents(Tour& tour) {
    tour.Tap({"town.TownHall", "hall.talents"});
    for (const TalentTypes tree : EnumValues<TalentTypes>) {
        // The first tree is already showing when the talents open, so its tab is not tapped.
        if (tree != EnumValues<TalentTypes>.front()) tour.Tap({fmt::format("hall.tree.{}", NameOf(tree))});
        OpenEach(tour, "hall.talent.", "talent.close");
        // The numbers start again at 0 on each page, so OpenEach is run anew after every turn of
        // the page.
        while (tour.player.CanTap("talents.next")) {
            tour.Tap({"talents.next"});
            OpenEach(tour, "hall.talent.", "talent.close");
        }
    }
    tour.Tap({"hall.close"});
}

// The bar takes taps only in a fight. Its first slot, already selected, comes last, lest a tap cast it.
void CheckOwnedTalents(Tour& tour, RunScene& run) {
    tour.Enter(RoomTypes::Normal);
    tour.WaitUntil([&] { return run.talentBar.CanSelect(0); });
    tour.Tap({"tab.skills"});
    const int count = static_cast<int>(run.talentBar.Slots().size());
    for (int step = 1; step <= count; ++step) {
        // The remainder puts slot 0 at the end: four slots are visited as 1, 2, 3, 0.
        run.talentBar.TalentBarSlotClicked(step % count);
        // Without this test a click that was ignored would go unnoticed, and the talent selected
        // before would be audited again.
        if (run.talentBar.SelectedSlot() != step % count) throw std::runtime_error("a talent could not be selected");
        tour.Check(run.talentBar.SelectedTalent()->Name);
    }
    tour.Tap({"tab.hero", "hero.passives"});
    for (const auto& [mode, count] : {std::pair{PassiveTabModes::Talents, run.hero.talents.passiveTalentList.size()},
                                      {PassiveTabModes::Effects, run.hero.effects.ActiveEffects().size()}}) {
        // Slot numbers refer to the tab that is showing, so the tab is changed before its slots
        // are clicked.
        run.passives.TabClicked(mode);
        for (std::size_t slot = 0; slot < count; ++slot) {
            run.passives.PassiveSlotClicked(static_cast<int>(slot));
            tour.Check("passives");
        }
    }
    tour.ClosePanels();
}

void CheckAugmentations(Tour& tour, RunScene& run) {
    const ItemPtr item = run.inventory.ItemAt(0);
    run.itemPanel.SlotClicked(0);
    run.itemPanel.AugmentationOnItemClicked();
    for (const auto& tree : tour.catalogue.allTalents) {
        for (const TalentBase& talent : tree) {
            // The open panel shows this very item, so pointing it at another talent changes the
            // text in the next frame, which Check draws. Slot 0 must hold an item with an
            // augmentation for the panel to open on; FillBag puts one there.
            item->Augmentation = &talent;
            tour.Check(talent.Name);
        }
    }
    tour.ClosePanels();
}

// Until every talent has its highest rank, so that each has been offered.
void CheckOffers(Tour& tour, RunScene& run) {
    // Even rounds level up to 20 and odd ones to 49, while the class moves on by one each time:
    // round 2 asks for 20, round 3 for 49.
    for (int level = 2; level < 3 * std::ssize(EnumValues<TalentNames>); ++level) {
        run.levelUp.LevelupPlayer(level % 2 == 0 ? 20 : 49, EnumValues<Classes>[level % EnumCount<Classes>]);
        // A level-up with nothing to offer opens no panel, so there is nothing to audit or
        // confirm.
        if (run.panels.Empty()) continue;
        tour.Check("level-up");
        run.levelUp.Confirm();
    }
}

}  // namespace

void TourItemTexts(Tour& tour) {
    tour.BecomeVeteran();
    for (const Buildings building : EnumValues<Buildings>) {
        tour.Tap({fmt::format("town.{}", NameOf(building))});
        OpenEach(tour, "building.item.", "unlock.close");
        tour.Tap({"building.close"});
    }
    RunScene& run = StartLateRun(tour);
    for (const auto* bases : {&tour.catalogue.itemBases, &tour.catalogue.SpecialItems}) {
        for (const ItemBase& base : *bases) CheckItem(tour, run, Lavish(base, run));
    }
    for (const PotionTypes type : kPotionKinds) CheckItem(tour, run, CreatePotion(type, 4, 0));
    for (const EnchantmentTypes type : kNormalEnchantmentTypes)
        CheckItem(tour, run, CreateEnchantScroll(type, 5, tour.state.random));

    tour.Tap({"tab.bag", "bag.bracelet"});
    OpenEach(tour, "bracelet.slot.", "talisman.close");
    tour.ClosePanels();
    for (const EnemyBase& base : tour.catalogue.enemies) {
        // Elite and with a sacrificial level, so that its panel has more to say. The enemy is a
        // local, so its panel is closed before the round ends.
        const Enemy enemy(base, {.elite = EliteTypes::Poison, .sacrificialLevel = 9});
        run.unitDescription.ShowUnitInfoPanel(enemy);
        tour.Check(base.Name);
        tour.ClosePanels();
    }
}

void TourTalentTexts(Tour& tour) {
    CheckTownTalents(tour);
    RunScene& run = StartLateRun(tour);
    // Runs before the owned talents are checked, because the talents it confirms make those lists
    // longer.
    CheckOffers(tour, run);
    CheckOwnedTalents(tour, run);
    CheckAugmentations(tour, run);
}

}  // namespace ninefold
