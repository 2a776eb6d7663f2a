#include <gmock/gmock.h>

#include "driver/HeadlessGame.h"
#include "state/Progress.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

using testing::IsEmpty;

struct TownOnScreen : testing::Test {
    // Every screen that a test passes through must also be well laid out.
    void Tap(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) {
            player.Tap(control);
            player.Wait();
            EXPECT_THAT(app.game.Screen().Audit(), IsEmpty()) << "after " << control;
        }
    }
    void TapAllAndClose(const std::string& prefix, const std::string& close) {
        for (int i = 0; player.Find(prefix + std::to_string(i)); ++i) Tap({prefix + std::to_string(i), close});
    }
    PlayerData Stored() { return state.saves.LoadProgress().value(); }

    HeadlessGame app{ShippedCatalogue(), {.config = {.chat = "https://chat.example/"}}};
    GuiDriver& player = app.player;
    MainGameController& state = app.game.State();
};

TEST_F(TownOnScreen, MaterialsBuyLevelsAndItems) {
    state.Wood = state.Stone = state.Gold = 1000;
    Tap({"town.Blacksmith", "building.upgrade"});
    EXPECT_TRUE(player.Shows("Level 1"));

    const auto items = app.game.Town()->buildings[Buildings::Blacksmith].Items();
    const auto item =
        std::ranges::find_if(items, [](auto* base) { return base->UnlockCost > 0 && base->UnlockCost < 999; });
    Tap({"building.item." + std::to_string(item - items.begin()), "unlock.buy", "building.close"});
    EXPECT_TRUE(Stored().UnlockedItems[(*item)->ID]);

    Tap({"town.TownHall", "hall.upgrade.Merchant", "upgrade.buy", "hall.upgrade.Books"});
    EXPECT_EQ(Stored().ShopLevel, 1);
    EXPECT_FALSE(player.CanTap("upgrade.buy"));
}

TEST_F(TownOnScreen, SettingsAndHatsReachTheFile) {
    Tap({"town.settings", "settings.notch"});
    const Rect slider = player.Find("settings.music")->rect;
    player.Drag(slider.Center(), {0, slider.Center().y});
    Tap({"settings.close"});
    EXPECT_TRUE(Stored().Notch);
    EXPECT_EQ(Stored().MusicVolume, 0);

    Tap({"town.Cosmetics", "cosmetics.hats", "cosmetics.slot.2", "cosmetics.choose", "cosmetics.close", "town.chat"});
    EXPECT_EQ(Stored().HatSelected, 2);
    EXPECT_EQ(app.links.opened.size(), 1U);
    EXPECT_FALSE(player.CanTap("town.donate"));
}

TEST_F(TownOnScreen, AFailedSaveIsShownUntilDismissed) {
    app.files.failWrites = true;
    Tap({"town.settings", "settings.close"});
    EXPECT_TRUE(player.Shows("could not be"));
    EXPECT_FALSE(player.CanTap("town.play"));
    Tap({"message.ok"});
    EXPECT_TRUE(player.CanTap("town.play"));
}

TEST_F(TownOnScreen, PlayLeadsToARunThatCanBeLeftAndContinued) {
    Tap({"town.play"});
    EXPECT_FALSE(player.CanTap("start.continue"));
    Tap({"start.new"});
    EXPECT_FALSE(player.CanTap("mode.daily"));
    Tap({"mode.normal", "weapon.Dagger"});
    ASSERT_TRUE(app.game.Run());
    EXPECT_EQ(state.StartingWeapon->WeapType, WeaponTypes::Dagger);

    app.game.Run()->ui.ShowMenuPanel();
    app.game.Run()->ui.SaveEndExitClicked();
    player.Wait();
    Tap({"town.play", "start.continue"});
    EXPECT_TRUE(app.game.Run());
    EXPECT_FALSE(app.files.Exists("run.dat"));
}

TEST_F(TownOnScreen, ARunThatCannotBeResumedIsKeptAndTheTownStays) {
    state.saves.SaveRun({});
    Tap({"town.play", "start.continue", "message.ok"});
    EXPECT_TRUE(player.CanTap("town.play"));
    EXPECT_TRUE(app.files.Exists("run.dat.damaged-1"));
}

TEST_F(TownOnScreen, EveryItemAndUpgradeFitsItsPanel) {
    state.Wood = state.Stone = state.Gems = state.Gold = 1'999'999'999;
    for (const TownUpgrade& upgrade : state.catalogue.townUpgrades) {
        Tap({"town.TownHall", "hall.upgrade." + std::string(NameOf(upgrade.Name))});
        state.*CounterOf(upgrade.Name) = upgrade.MaxLevel;
        player.Step();
        Tap({"upgrade.close", "hall.close"});
    }
    for (const Buildings building : EnumValues<Buildings>) {
        Tap({"town." + std::string(NameOf(building))});
        TapAllAndClose("building.item.", "unlock.close");
        Tap({"building.close"});
    }
}

TEST_F(TownOnScreen, EveryTalentAchievementAndTalismanFitsItsPanel) {
    Tap({"town.TownHall", "hall.stats", "hall.achievements"});
    while (player.CanTap("achievements.next")) Tap({"achievements.next"});
    Tap({"hall.talents"});
    for (const TalentTypes tree : EnumValues<TalentTypes>) {
        Tap({"hall.tree." + std::string(NameOf(tree))});
        TapAllAndClose("hall.talent.", "talent.close");
        while (player.CanTap("talents.next")) {
            Tap({"talents.next"});
            TapAllAndClose("hall.talent.", "talent.close");
        }
    }
    Tap({"hall.close", "town.Bracelet", "bracelet.close", "town.Collection", "collection.next", "collection.next",
         "collection.CombatStartMana", "talisman.close"});
}

}  // namespace
}  // namespace ninefold
