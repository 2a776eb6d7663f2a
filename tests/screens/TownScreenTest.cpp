/*
 * Plays the town's screens through a headless game by tapping named controls, then checks the
 * texts, the stored progress, the sounds and the opened links. After each tap made through the
 * fixture, the screen is given time to settle and its layout is audited, so a long tour of taps is
 * itself a layout test. Control names are built from the enum names and list positions that the
 * screens use. The last test leaves the game out and draws one building panel on a canvas in
 * memory, to look at opacity and colours.
 */
#include <gmock/gmock.h>

#include "driver/HeadlessGame.h"
#include "platform/MemoryCanvas.h"
#include "screens/town/TownPanels.h"
#include "state/Progress.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

using testing::IsEmpty;

// The two references point into the app, so it has to be declared before them.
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
        // Walks prefix0, prefix1 and so on until a number is not found, so it covers one page and
        // relies on numbering without holes. Each panel is closed before the next is looked for.
        for (int i = 0; player.Find(prefix + std::to_string(i)); ++i) Tap({prefix + std::to_string(i), close});
    }
    // Loads the progress afresh through the saves, so a change that was made just in the running
    // state does not pass for a stored one.
    PlayerData Stored() { return state.saves.LoadProgress().value(); }
    // Compares the count of played Click clips before and after, so sounds from earlier taps do
    // not matter.
    std::ptrdiff_t ClicksFor(std::initializer_list<std::string> controls) {
        const auto clicks = [&] { return std::ranges::count(app.audio.played, "Click", &MemoryAudio::Played::clip); };
        const auto before = clicks();
        Tap(controls);
        return clicks() - before;
    }

    // The chat has an address and nothing is given for donations; the settings test depends on
    // both.
    HeadlessGame app{ShippedCatalogue(), {.config = {.chat = "https://chat.example/"}}};
    GuiDriver& player = app.player;
    MainGameController& state = app.game.State();
};

TEST_F(TownOnScreen, MaterialsBuyLevelsAndItems) {
    state.Wood = state.Stone = state.Gold = 1000;
    Tap({"town.Blacksmith", "building.upgrade"});
    EXPECT_TRUE(player.Shows("Level 1"));

    const auto items = app.game.Town()->buildings[Buildings::Blacksmith].Items();
    // Takes the first item that has a price and costs at most 998, which keeps it within the 1000
    // handed out above. Items with a cost of 0 have nothing to buy.
    const auto item =
        std::ranges::find_if(items, [](auto* base) { return base->UnlockCost > 0 && base->UnlockCost < 999; });
    // The slot's number is the item's position in the building's list, not its ID; the ID is the
    // index for the unlocked flags below.
    Tap({"building.item." + std::to_string(item - items.begin()), "unlock.buy", "building.close"});
    EXPECT_TRUE(Stored().UnlockedItems[(*item)->ID]);

    // Buying the Merchant raises ShopLevel. The panel of Books is then left open, and its buy
    // button must not take a tap.
    Tap({"town.TownHall", "hall.upgrade.Merchant", "upgrade.buy", "hall.upgrade.Books"});
    EXPECT_EQ(Stored().ShopLevel, 1);
    EXPECT_FALSE(player.CanTap("upgrade.buy"));
}

// The hall writes an upgrade's name with blanks for its underscores, and the town calls its buildings the same.
TEST_F(TownOnScreen, TheHallNamesTheBuildingsAsTheTownDoes) {
    EXPECT_TRUE(player.Shows("Hunters Tent"));
    EXPECT_TRUE(player.Shows("Mages Guild"));
    Tap({"town.TownHall", "hall.upgrades"});
    // The upgrades page must use the very text that the town uses for each building.
    for (const Buildings building : EnumValues<Buildings>) EXPECT_TRUE(player.Shows(BuildingName(building)));
    EXPECT_TRUE(player.Shows("Alchemy Stands"));
    // The control keeps the underscore of the enum name, while the panel it opens must show a
    // blank in its place.
    Tap({"hall.upgrade.Hunters_Tent"});
    EXPECT_TRUE(player.Shows("Hunters Tent"));
    EXPECT_FALSE(player.Shows("Hunters'"));
    EXPECT_FALSE(player.Shows("Mages'"));
    EXPECT_FALSE(player.Shows("_"));
}

TEST_F(TownOnScreen, SettingsAndHatsReachTheFile) {
    Tap({"town.settings", "settings.notch"});
    const Rect slider = player.Find("settings.music")->rect;
    // Drags from the middle of the slider to the left edge of the screen. Ending at or beyond the
    // slider's own start must give exactly 0.
    player.Drag(slider.Center(), {0, slider.Center().y});
    // The values are read back after the panel is closed.
    Tap({"settings.close"});
    EXPECT_TRUE(Stored().Notch);
    EXPECT_EQ(Stored().MusicVolume, 0);

    Tap({"town.Cosmetics", "cosmetics.hats", "cosmetics.slot.2", "cosmetics.choose", "cosmetics.close", "town.chat"});
    EXPECT_EQ(Stored().HatSelected, 2);
    // The chat button opened one link. Without an address for donations, that button cannot be
    // tapped.
    EXPECT_EQ(app.links.opened.size(), 1U);
    EXPECT_FALSE(player.CanTap("town.donate"));
}

TEST_F(TownOnScreen, ButtonsClickButTheTownHallAndThePagesOutsideAreQuiet) {
    // Even an empty run makes the continue button available for the last check.
    state.saves.SaveRun({});
    EXPECT_EQ(ClicksFor({"town.TownHall"}), 1);
    // Eleven taps through the hall's pages, its closing included, without a single click.
    EXPECT_EQ(
        ClicksFor({"hall.talents", "hall.tree.BOW", "talents.next", "hall.talent.0", "talent.close", "hall.upgrades",
                   "hall.upgrade.Merchant", "upgrade.close", "hall.achievements", "achievements.next", "hall.close"}),
        0);
    // Opening the bracelet clicks, but closing it does not, and neither do the two buttons that
    // lead out of the game.
    EXPECT_EQ(ClicksFor({"town.Bracelet"}), 1);
    EXPECT_EQ(ClicksFor({"bracelet.close", "town.chat", "town.signIn"}), 0);
    // Here each of the four taps clicks, closing included, unlike in the hall.
    EXPECT_EQ(ClicksFor({"town.settings", "settings.close", "town.Blacksmith", "building.close"}), 4);
    // Continuing makes no click of its own; the loading screen makes one as it opens.
    EXPECT_EQ(ClicksFor({"town.play", "start.continue"}), 2);
}

TEST_F(TownOnScreen, AFailedSaveIsShownUntilDismissed) {
    // Writes keep failing to the end of the test, so dismissing the message must give the town
    // back even though nothing has been saved.
    app.files.failWrites = true;
    Tap({"town.settings", "settings.close"});
    EXPECT_TRUE(player.Shows("could not be"));
    // The message lies over the town and blocks its buttons until it is dismissed.
    EXPECT_FALSE(player.CanTap("town.play"));
    Tap({"message.ok"});
    EXPECT_TRUE(player.CanTap("town.play"));
}

TEST_F(TownOnScreen, PlayLeadsToARunThatCanBeLeftAndContinued) {
    Tap({"town.play"});
    // Nothing has been saved yet, so there is no run to continue.
    EXPECT_FALSE(player.CanTap("start.continue"));
    Tap({"start.new"});
    EXPECT_FALSE(player.CanTap("mode.daily"));
    Tap({"mode.normal", "weapon.Dagger"});
    ASSERT_TRUE(app.game.Run());
    EXPECT_EQ(state.StartingWeapon->WeapType, WeaponTypes::Dagger);

    // Leaves the run by calling its interface directly instead of tapping; the wait gives the town
    // time to come back.
    app.game.Run()->ui.ShowMenuPanel();
    app.game.Run()->ui.SaveEndExitClicked();
    player.Wait();
    Tap({"town.play", "start.continue"});
    EXPECT_TRUE(app.game.Run());
    // Continuing uses up the saved run: the file is gone once the run is under way again.
    EXPECT_FALSE(app.files.Exists("run.dat"));
}

TEST_F(TownOnScreen, ARunThatCannotBeResumedIsKeptAndTheTownStays) {
    // An empty run can be saved but not resumed, which brings up the message dismissed below. The
    // file is then kept under another name rather than deleted.
    state.saves.SaveRun({});
    Tap({"town.play", "start.continue", "message.ok"});
    EXPECT_TRUE(player.CanTap("town.play"));
    EXPECT_TRUE(app.files.Exists("run.dat.damaged-1"));
}

TEST_F(TownOnScreen, EveryItemAndUpgradeFitsItsPanel) {
    // Ten digits make the amounts about as wide as they can get while staying below 2,147,483,647,
    // the limit of a signed 32-bit number.
    state.Wood = state.Stone = state.Gems = state.Gold = 1'999'999'999;
    for (const TownUpgrade& upgrade : state.catalogue.townUpgrades) {
        Tap({"town.TownHall", "hall.upgrade." + std::string(NameOf(upgrade.Name))});
        // Sets the upgrade's own counter through a member pointer while its panel is open, so the
        // next frame draws it at the highest level without buying each step.
        state.*CounterOf(upgrade.Name) = upgrade.MaxLevel;
        player.Step();
        Tap({"upgrade.close", "hall.close"});
    }
    for (const Buildings building : EnumValues<Buildings>) {
        Tap({"town." + std::string(NameOf(building))});
        // Opens each item of the building in turn, with the audit after both the opening and the
        // closing.
        TapAllAndClose("building.item.", "unlock.close");
        Tap({"building.close"});
    }
}

TEST_F(TownOnScreen, EveryTalentAchievementAndTalismanFitsItsPanel) {
    Tap({"town.TownHall", "hall.stats", "hall.achievements"});
    while (player.CanTap("achievements.next")) Tap({"achievements.next"});
    Tap({"hall.talents"});
    for (const TalentTypes tree : EnumValues<TalentTypes>) {
        const std::string button = "hall.tree." + std::string(NameOf(tree));
        // The first tree is already open when the talents appear and its button is not tappable,
        // so tapping it would fail.
        if (tree != EnumValues<TalentTypes>.front()) Tap({button});
        EXPECT_FALSE(player.CanTap(button));  // the tree shown
        // Covers the first page; the loop below turns the pages and does the same on each until
        // there is no next one.
        TapAllAndClose("hall.talent.", "talent.close");
        while (player.CanTap("talents.next")) {
            Tap({"talents.next"});
            TapAllAndClose("hall.talent.", "talent.close");
        }
    }
    Tap({"hall.close", "town.Bracelet", "bracelet.close", "town.Collection", "collection.next", "collection.next",
         "collection.CombatStartMana", "talisman.close"});
}

// A building's panel alone, with pictures for two of its items.
TEST(BuildingPanel, LockedItemsAreFadedAndCostsShortAreRedButUnlockStillClicks) {
    Catalogue catalogue = FreshCatalogue();
    MemoryFiles files;
    FixedClock wallClock;
    MainGameController game{catalogue, files};
    TownScene town{game, wallClock};
    // The list is replaced after the game and the town were built on this catalogue. The last
    // checks compare an item's address, so the list must not change again.
    catalogue.itemBases = {
        {.ID = 0, .Sprite = "owned", .Type = ItemType::MainHand, .WeapType = WeaponTypes::Sword},
        {.ID = 1, .Sprite = "locked", .Type = ItemType::MainHand, .WeapType = WeaponTypes::Sword, .UnlockCost = 50},
        {.ID = 2, .Sprite = "cheap", .Type = ItemType::MainHand, .WeapType = WeaponTypes::Sword, .UnlockCost = 20}};
    // Indexed by item ID: the first is owned, the other two are locked.
    game.UnlockedItems = {true, false, false};
    // The amounts sit right at the edges. 30 is just enough for a cost of 30, while 39 and 49 are
    // one short of 40 and 50.
    game.Wood = 30;
    game.Stone = 39;
    game.Gold = 49;

    MemoryCanvas canvas;
    for (const char* sprite : {"owned", "locked", "cheap"}) canvas.drawings[sprite] = {.viewBox = {0, 0, 10, 10}};
    Gui gui{canvas};
    int clicks = 0;
    // Counts the gui's own click signal, as there is no audio here to ask.
    const Connection clicked = gui.Clicked.Connect([&] { ++clicks; });
    // Each frame holds the building panel and nothing else, so the labels and pictures found below
    // belong to it.
    GuiDriver driver{gui, [&](const Input& input, Duration elapsed) {
                         gui.BeginFrame(input, Seconds(elapsed).count());
                         DrawBuildingPanel(gui, town, Buildings::Blacksmith);
                         gui.EndFrame();
                     }};
    driver.Wait();

    // Its opacity, and whether it is grey.
    const auto picture = [&](const char* sprite) -> std::optional<std::pair<float, bool>> {
        for (const DrawCommand& command : canvas.shown) {
            const auto* shown = std::get_if<shape::Picture>(&command.shape);
            if (shown && shown->bitmap == &canvas.drawings[sprite].whole) return std::pair{command.alpha, shown->grey};
        }
        return {};
    };
    EXPECT_EQ(picture("owned"), std::pair(1.0f, false));
    // Locked is told by opacity alone, without greying.
    EXPECT_EQ(picture("locked"), std::pair(0.3f, false));

    const auto labels = [&] {
        // Keyed by text, so when one text is drawn twice the later label's colour stays. Asking
        // for a missing text gives a default colour, which is why absence is checked with
        // contains.
        std::map<std::string, Color> colors;
        for (const DrawCommand& command : canvas.shown) {
            if (const auto* label = std::get_if<shape::Label>(&command.shape)) colors[label->text] = label->color;
        }
        return colors;
    };
    EXPECT_EQ(labels()["30"], theme::kText);
    EXPECT_EQ(labels()["40"], theme::kLossText);
    // Too high a cost is marked by colour and not by an added exclamation mark.
    EXPECT_FALSE(labels().contains("40!"));
    // The prices in the slots' corners.
    EXPECT_EQ(labels()["50"], theme::kLossText);
    EXPECT_EQ(labels()["20"], theme::kText);

    driver.Tap("building.item.1");
    EXPECT_EQ(labels()["50"], theme::kLossText);  // the panel's own price
    // Forgets the clicks made by opening the item.
    clicks = 0;
    driver.Tap("unlock.buy");
    // The button answers with a click although 49 does not cover 50. The item stays selected, the
    // gold stays as it was and nothing is unlocked.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(town.buildings[Buildings::Blacksmith].SelectedItem(), &catalogue.itemBases[1]);
    EXPECT_EQ(game.Gold, 49);
    EXPECT_FALSE(game.UnlockedItems[1]);
}

}  // namespace
}  // namespace ninefold
