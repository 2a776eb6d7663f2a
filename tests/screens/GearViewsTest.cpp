/*
 * Draws the bag, hero and talent pages with the panels over them onto a raster canvas, and works
 * them by tapping and dragging controls by name. The driver calls back into the fixture for its
 * frames, so game state changed by a tap or directly by a test appears in the next frame drawn.
 * Tests therefore step or wait before they read texts, positions or the layout audit. Some tests
 * follow one interaction through, while others walk the catalogue to find content that does not
 * fit.
 */
#include <gmock/gmock.h>

#include "app/Folders.h"
#include "backends/raster/RasterCanvas.h"
#include "driver/GuiDriver.h"
#include "inventory/ItemGeneration.h"
#include "model/Consumables.h"
#include "progression/CharacterStatsController.h"
#include "screens/run/BagTab.h"
#include "screens/run/BraceletView.h"
#include "screens/run/HeroTab.h"
#include "screens/run/ItemPanelViews.h"
#include "screens/run/LevelUpView.h"
#include "screens/run/PassivesView.h"
#include "screens/run/RewardViews.h"
#include "screens/run/TalentBarView.h"
#include "screens/run/UnitDescriptionView.h"
#include "support/HeroRig.h"

namespace ninefold {
namespace {

// The views of gear and growth in the least room that the run screen gives them, with the real fonts and pictures.
class GearViewsTest : public HeroRig {
protected:
    // The page lies beneath the panels and is chosen by the test, since no tab bar is drawn here.
    enum class Page { Bag, Hero, Talents };

    // Draws a frame at once, because controls can be found and tapped only after they have been
    // drawn.
    void Show(Page page) {
        page_ = page;
        finger.Step();
    }

    // Steps first so that the audit judges the present state and not the frame before the last
    // change. The text names the item, level or panel in the failure message, which matters inside
    // the long loops.
    void ExpectCleanLayout(const std::string& what) {
        finger.Step();
        EXPECT_THAT(gui.Audit(), testing::IsEmpty()) << what;
    }

    void LearnEverything() {
        for (const auto& tree : catalogue.allTalents) {
            for (const TalentBase& talent : tree)
                talents.RestoreTalent(talent.talentName, talent.ID % 3, talent.ID % 7 - 4);
        }
    }

    // As much as an item can have to say.
    ItemPtr Splendid(const ItemBase& base) {
        ItemPtr item = CreateItemOutOfBase(base, {.numberOfEnch = 3}, run);
        // Even IDs become Ancient and odd ones Cursed, so a walk through the catalogue draws both
        // kinds.
        item->SpecialType = base.ID % 2 == 0 ? SpecialItemTypes::Ancient : SpecialItemTypes::Cursed;
        // Only main-hand weapons get an augmentation here; the other items show their panels
        // without one.
        if (item->Type == ItemType::MainHand) AddAugmentationToWeapon(*item, run);
        item->UpgradeItem(10, game.events);
        return item;
    }

    // Canvas, gui and driver are declared in this order because each is built from the one before
    // it.
    RasterCanvas canvas{ShareFolder() / "assets", 540, 960};
    Gui gui{canvas};
    GuiDriver finger{gui, [this](const Input& input, Duration elapsed) { Frame(input, elapsed); }};

private:
    // Draws one whole frame for the driver. The page comes first and the panels follow in the
    // order of their stack, so the topmost panel is drawn last and lies over the rest.
    void Frame(const Input& input, Duration elapsed) {
        gui.BeginFrame(input, Seconds(elapsed).count());
        // On the canvas of 960 the bottom 900 begin at 60, and the top 750 of those end at 810,
        // which leaves 60 above the page and 150 below it.
        const Rect page = gui.Screen().BottomPart(900).TopPart(750);
        if (page_ == Page::Bag) DrawBagTab(gui, page, inventory, itemPanel, bracelet);
        if (page_ == Page::Hero) DrawHeroTab(gui, page, skills, CharacterStatsController(player), passives);
        if (page_ == Page::Talents) DrawTalentBar(gui, page.Inset(theme::kMargin, 0).BottomPart(560), bar, run);
        // Goes through a copy, because drawing a panel also handles the tap on it and may open or
        // close panels, which would change the list during the loop.
        for (const RunPanels panel : std::vector(panels.Panels())) DrawPanel(panel);
        gui.EndFrame();
    }

    void DrawPanel(RunPanels panel) {
        switch (panel) {
            case RunPanels::Item: return DrawItemPanel(gui, itemPanel, comparePanel);
            case RunPanels::EnchantMode: return DrawEnchantMode(gui, enchantMode, inventory);
            case RunPanels::Compare: return DrawComparePanel(gui, comparePanel, itemPanel);
            case RunPanels::TalentInfo: return DrawTalentInfo(gui, itemPanel);
            case RunPanels::Rewards: return DrawRewardList(gui, rewards);
            case RunPanels::ItemReward: return DrawItemReward(gui, rewards, itemPanel);
            case RunPanels::Bracelet: return DrawBraceletPanel(gui, bracelet);
            case RunPanels::TalismanInfo: return DrawTalismanInfo(gui, bracelet);
            case RunPanels::LevelUp: return DrawLevelUpWindow(gui, levelUp, run);
            case RunPanels::Passives: return DrawPassivePanel(gui, passives, effects, run);
            case RunPanels::UnitDescription: return DrawUnitDescription(gui, description);
            // A panel without a case fails the test instead of staying invisible, so a new panel
            // used here needs its own line above.
            default: FAIL() << NameOf(panel);
        }
    }

    Page page_ = Page::Bag;
};

TEST_F(GearViewsTest, RingIsComparedEquippedAndEnchantedByTapping) {
    inventory.AddItemToInventory(CreateEnchantScroll(EnchantmentTypes::Strength, 2, game.random));
    inventory.AddItemToInventory(Gear(ItemType::Ring, {{3, EnchantmentTypes::Strength}}));
    Show(Page::Bag);
    // The scroll was added first, so sorting matters: it brings the ring to slot 0 and the scroll
    // to slot 1, where the later taps expect them.
    for (const char* control : {"bag.sort", "bag.slot.0"}) finger.Tap(control);
    // Lets the opening movement end, so that the position noted next is the panel's resting place.
    finger.Wait();
    const Rect itemTop = finger.Find("item.close")->rect;
    finger.Tap("item.compare");
    // The item panel still shows behind the Compare panel, but its buttons must not react there.
    EXPECT_FALSE(finger.CanTap("item.use"));
    finger.Wait();
    ASSERT_TRUE(finger.Find("compare.close"));
    EXPECT_EQ(finger.Find("compare.close")->rect, itemTop) << "the item panel shows round the shorter Compare panel";
    // Goes back to the ring and equips it, then opens the scroll and uses it, which leads to the
    // mode for choosing an item to enchant.
    for (const char* control : {"compare.close", "item.use", "bag.slot.1", "item.use"}) finger.Tap(control);
    ExpectCleanLayout("enchant mode");
    EXPECT_FALSE(finger.CanTap("bag.sort"));

    finger.Tap("enchant.slot.103");
    EXPECT_EQ(player.Strength.Value(), 5);
    // The ring is worn and the scroll is used up, so nothing is left in the bag.
    EXPECT_EQ(inventory.Slots(), InventorySlots{});
}

// The numbers drawn in each of the first bag slots.
std::vector<std::string> Counters(const Gui& gui, int slots) {
    // Starts with an empty text for each slot, which is also the answer for a slot that has no
    // control on the screen.
    std::vector<std::string> counters(slots);
    for (int slot = 0; slot < slots; ++slot) {
        const auto control = std::ranges::find(gui.Controls(), "bag.slot." + std::to_string(slot), &Control::name);
        if (control == gui.Controls().end()) continue;
        for (const DrawCommand& command : gui.Drawn()) {
            // A label counts for a slot when it starts inside the slot's rectangle and consists of
            // digits alone. Several such labels would be joined, so "1" and "2" would read as
            // "12".
            const auto* label = std::get_if<shape::Label>(&command.shape);
            if (label && control->rect.Contains(command.transform.origin) &&
                std::ranges::all_of(label->text, [](char c) { return std::isdigit(c) != 0; }))
                counters[slot] += label->text;
        }
    }
    return counters;
}

TEST_F(GearViewsTest, TheBagsCounterReadsWhatTheRulesLastWroteThere) {
    using Counted = std::vector<std::string>;
    const auto potion = [](PotionTypes type, int quantity) {
        ItemPtr potion = CreatePotion(type, 1, 1);
        potion->Quantity = quantity;
        return potion;
    };
    // The bag begins as one fire, five ice, a ring and one more ice, with the fifth slot free.
    inventory.Restore(
        {},
        {potion(PotionTypes::fire, 1), potion(PotionTypes::ice, 5), Gear(ItemType::Ring), potion(PotionTypes::ice, 1)},
        {});
    Show(Page::Bag);
    EXPECT_EQ(Counters(gui, 5), (Counted{"", "5", "", "", ""})) << "resumed: a single potion has no counter";

    inventory.AddItemToInventory(CreatePotion(PotionTypes::poison, 1, 1));
    // Two more ice potions join the five in slot 1 and make 7, while the poison before them took
    // the free slot 4.
    inventory.AddItemToInventory(CreatePotion(PotionTypes::ice, 1, 1), 2);
    finger.Step();
    EXPECT_EQ(Counters(gui, 5), (Counted{"", "7", "", "", "1"})) << "picked up: even one is counted";

    inventory.ReduceItemsInSlot(4);
    inventory.ReduceItemsInSlot(1);
    // The necklace lands in slot 4, which the used-up poison has just left, and must not inherit
    // its counter.
    inventory.AddItemToInventory(Gear(ItemType::Necklace));
    finger.Step();
    EXPECT_EQ(Counters(gui, 5), (Counted{"", "6", "", "", ""})) << "used: the emptied slot takes gear without a count";

    // The ring and the necklace move to the front, then come the single fire potion and the ice,
    // where 6 and the 1 left over from the start make 7.
    inventory.SortItems();
    finger.Step();
    EXPECT_EQ(Counters(gui, 5), (Counted{"", "", "1", "7", ""})) << "sorted: every potion is put back, and ice merged";
}

TEST_F(GearViewsTest, RewardsShowTheBareBonusAndAGiftsCountInItsSlot) {
    combat.RewardMultiplayer = 50;
    rewards.CreateRewards(RoomTypes::Normal);
    finger.Wait();
    EXPECT_THAT(gui.Texts(), testing::Contains("50%"));
    rewards.CloseRewardsScreen();

    // A gift is random and may leave no prize showing, so up to 50 are tried until one comes in
    // several copies. A prize still on show is closed before the next gift.
    for (int gift = 0; gift < 50 && !(rewards.ShownPrize() && rewards.ShownPrize()->copies > 1); ++gift) {
        if (rewards.ShownPrize()) rewards.CloseItemRewardScreen();
        rewards.CreateGiftRoomRewards();
    }
    ASSERT_TRUE(rewards.ShownPrize() && rewards.ShownPrize()->item);
    finger.Wait();
    const std::string name = rewards.ShownPrize()->item->Name();
    // The count has to stand as a text of its own, so a 3 inside a longer text would not do.
    EXPECT_THAT(gui.Texts(), testing::AllOf(testing::Contains(name), testing::Contains("3")));
    ExpectCleanLayout("a gift of three");
}

TEST_F(GearViewsTest, DoubleTapTakesOnlyOneOfTwoWaitingChoices) {
    levelUp.LevelupPlayer(1, Classes::Adventurer);
    // A second level-up is waiting behind the first, which is the one a hasty second tap could
    // confirm unseen.
    levelUp.LevelupPlayer(2, Classes::Adventurer);
    finger.Wait();
    // Taken before the taps, since the offer changes to the second level-up once the first is
    // confirmed.
    const Talent* chosen = levelUp.Offer()[2];
    for (const char* control : {"levelup.choice.2", "levelup.confirm", "levelup.confirm"}) finger.Tap(control);
    EXPECT_TRUE(chosen->Unlocked);
    // The second offer is still open, so the second tap on confirm was not taken as an answer to
    // it.
    EXPECT_TRUE(panels.IsTop(RunPanels::LevelUp));
    levelUp.Confirm();

    rewards.CreateRewards(RoomTypes::Elite);
    finger.Wait();
    ExpectCleanLayout("reward list");
    for (const char* control : {"rewards.ok", "reward.take"}) finger.Tap(control);
    finger.Wait();
    for (const char* control : {"reward.reroll", "reward.reroll", "reward.item", "item.close"}) finger.Tap(control);
    EXPECT_FALSE(finger.CanTap("reward.reroll"));
    // Fetched after the rerolls, because they replace the item on offer and the one looked for in
    // the bag must be the last.
    const ItemPtr prize = rewards.ShownPrize()->item;
    finger.Tap("reward.take");
    EXPECT_GE(inventory.FindSlot(*prize), 0);
}

TEST_F(GearViewsTest, TalismanIsDraggedOntoTheBraceletButNotOntoALock) {
    bracelet.AddTalismanToInventory(TalismanNames::Smite);
    Show(Page::Bag);
    finger.Tap("bag.bracelet");
    finger.Wait();
    // The first drag aims at a locked slot and has to leave the talisman where it was; otherwise
    // the second drag, from the same slot 10, would find nothing to move.
    finger.Drag("bracelet.slot.10", "bracelet.slot.9");
    finger.Drag("bracelet.slot.10", "bracelet.slot.0");
    EXPECT_EQ(hero.talismans.GetNumberOfEquippedTalismansOfType(TalismanNames::Smite), 1);
    ExpectCleanLayout("bracelet");

    finger.Tap("bracelet.slot.0");
    EXPECT_TRUE(finger.Shows("Level 1"));
    ExpectCleanLayout("talisman");
}

TEST_F(GearViewsTest, EveryTalentCanBeReachedAndRead) {
    LearnEverything();
    StartFight();
    Show(Page::Talents);
    for (int slot = 1; slot < std::ssize(bar.Slots()); ++slot) {
        finger.Tap("talent." + std::to_string(slot));
        // Checks that the tap really selected this slot, as the audit after it would otherwise
        // pass on the talent before.
        ASSERT_EQ(bar.SelectedSlot(), slot);
        ExpectCleanLayout(bar.SelectedTalent()->Name);
    }

    // Applies the first two effect types in turn, 20 in all, which is the number of entries the
    // effects tab is expected to show below.
    for (int i = 0; i < 20; ++i) effects.ApplyEffectOnThePlayer(static_cast<EffectTypes>(i % 2));
    Show(Page::Hero);
    ExpectCleanLayout("hero");
    finger.Tap("hero.passives");
    // The number of slots comes from the hero's own list for the talents and from the loop above
    // for the effects, so a passive that cannot be reached fails its selection check.
    for (const auto& [tab, count] :
         {std::pair("talents", hero.talents.passiveTalentList.size()), std::pair("effects", 20UL)}) {
        finger.Tap(std::string("passives.tab.") + tab);
        for (std::size_t slot = 0; slot < count; ++slot) {
            finger.Tap("passives.slot." + std::to_string(slot));
            ASSERT_TRUE(passives.IsSelected(static_cast<int>(slot)));
            ExpectCleanLayout(tab + std::to_string(slot));
        }
    }
}

TEST_F(GearViewsTest, EveryItemFitsItsPanels) {
    Learn(TalentNames::dual_wielding, {0, 0, 0});
    for (const ItemBase& base : catalogue.itemBases) {
        const ItemPtr item = Splendid(base);
        // Every panel is closed again before the next opens, so that the audit concerns one view
        // of one item at a time.
        rewards.ShowItemReward(item);
        ExpectCleanLayout("reward " + base.Name);
        rewards.CloseItemRewardScreen();
        Inspect(item);
        ExpectCleanLayout(base.Name);
        comparePanel.Open();
        ExpectCleanLayout("comparing " + base.Name);
        comparePanel.ClosePanel();
        // Called for items without an augmentation as well, so the click has to be harmless for
        // them.
        itemPanel.AugmentationOnItemClicked();
        ExpectCleanLayout("augmentation of " + base.Name);
        itemPanel.CloseTalentInfo();
        // Drops the item, so the bag does not fill up while the whole catalogue passes through.
        itemPanel.DropButtonClicked();
    }
}

TEST_F(GearViewsTest, OffersAndDescriptionsFit) {
    game.ChoiceTalentUnlocked = 1;
    for (int level = 1; level <= 60; ++level) {
        // The hero's level is set along with the offer, so both belong to the same step from 1 to
        // 60.
        player.Level.SetBaseValue(static_cast<float>(level));
        levelUp.LevelupPlayer(level, Classes::Paladin);
        ExpectCleanLayout("level " + std::to_string(level));
        // Takes the offer before the next one comes, as unanswered level-ups would queue up and
        // the same window would be checked again.
        levelUp.Confirm();
    }
    for (const EnemyBase& base : catalogue.enemies) {
        Enemy enemy(base, {});
        // Puts all the negative buffs on the enemy at once, so that its description is as long as
        // these can make it.
        for (const BuffType type : combat.buffs.GetNegativeBuffs()) {
            combat.buffs.ApplyBuffOnUnit(&player, &enemy, type, {.level = 1, .duration = 3});
        }
        description.ShowUnitInfoPanel(enemy);
        ExpectCleanLayout(base.Name);
        // Closed while the enemy still exists, because it lives for just one pass of the loop.
        description.CloseUnitInfoPanel();
    }
}

}  // namespace
}  // namespace ninefold
