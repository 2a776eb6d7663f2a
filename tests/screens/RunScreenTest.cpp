/*
 * Plays whole runs through the real screen, once on a short screen with a notch and once on a tall
 * one without. The fixture taps its way from the town into a run, and the tests then set up a
 * situation directly on the RunScene, such as a map, resources or a bag of items, and go on by
 * tapping. Tap waits and audits the layout each time, so most checks of overlap or clipping happen
 * without being written out. Where the picture itself matters, helpers read the recorded controls
 * and draw commands of the latest frame, so a change made directly on the scene needs a Step or
 * Wait before it can be seen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "driver/HeadlessGame.h"
#include "inventory/ItemGeneration.h"
#include "screens/run/RoomPanels.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

// A new run in the real game, on the shortest screen with a notch and on the tallest.
class RunScreenTest : public testing::TestWithParam<bool> {
protected:
    RunScreenTest() {
        for (const char* name : {"town.play", "start.new", "mode.normal", "weapon.Sword"}) Tap(name);
        while (!app.game.Run()) player.Step();
        // The parameter is true for the tall screen, so the notch belongs to the short one. It is
        // set once the run exists, and the Wait lets the layout take it in.
        state.Notch = !GetParam();
        player.Wait();
    }

    RunScene& Scene() { return *app.game.Run(); }

    void Tap(std::string_view name) {
        player.Tap(name);
        player.Wait();
        EXPECT_THAT(app.game.Screen().Audit(), testing::IsEmpty()) << "after " << name;
    }

    // Replaces the whole map with one visible room, which sits at the default position and is
    // therefore room.0.0. Shrines are created after LoadMap because they are made for the rooms
    // then loaded. Whatever the previous map held is gone afterwards.
    void Enter(RoomTypes type) {
        LevelMap map;
        map.Place({.Type = type, .Visible = true});
        Scene().map.LoadMap(map);
        Scene().shrines.CreateShrinesForRooms();
        player.Wait(1s);
        Tap("room.0.0");
    }

    // Behind the screen's back, leaving its spoils.
    void WinFight() {
        RunScene& run = Scene();
        // Panels are closed first in each round, and the loop ends only when the fight is over and
        // no panel is left, so rewards that open late are dismissed too. The body runs at least
        // once, even when there is no fight.
        do {
            while (!run.panels.Empty()) run.panels.Close(run.panels.Panels().back());
            if (run.ui.CanAttack()) {
                run.ui.AttackButtonClicked();
            } else {
                run.ui.EndTurnButtonClicked();
            }
            player.Wait(1s);
        } while (run.combat.InCombat || !run.panels.Empty());
    }

    // Scrolls the map until the room is in sight.
    const Control* RoomInSight(Cell cell) {
        const std::string name = fmt::format("room.{}.{}", cell.x, cell.y);
        const Control* room = player.Find(name);
        // A control inside a scroller whose visible part differs from its full rectangle is
        // clipped. A control without a scroller, or one fully in sight, is returned as it is, and
        // a missing one as null.
        if (room && room->scroller >= 0 && room->Shown() != room->rect) {
            const Vec2 middle = app.game.Screen().Controls()[room->scroller].Shown().Center();
            // The wheel turns by the distance between the two centers: a room centered at y 900 in
            // a view centered at 600 gives 300, which brings it to the middle if the scroller can
            // go that far.
            player.Step({.pointer = {{PointerEvent::Kind::Wheel, middle, room->rect.Center().y - middle.y}}});
            // The step draws a new frame, so the control is looked up again instead of trusting
            // the pointer from the frame before.
            room = player.Find(name);
        }
        return room;
    }

    void Give(ResourceTypes resource, int amount) { Scene().inventory.AddResource(resource, amount, false); }

    void FillBag(int count = kInventorySlots) {
        for (int i = 0; i < count; ++i) {
            // Steps of five spread the items over the catalogue; a count of 19 reaches index 90,
            // so the catalogue must hold more than five times the last i.
            const ItemBase& base = state.catalogue.itemBases[i * 5];
            Scene().inventory.AddItemToInventory(CreateItemOutOfBase(base, {.numberOfEnch = 2}, Scene().context));
        }
    }

    // Static because it runs in the initializer of app, before the constructor body; GetParam is
    // static too and already valid there.
    static HeadlessGame::Setup Screen() {
        return {.width = GetParam() ? 1080 : 540,
                .height = GetParam() ? 2400 : 960,
                .config = {.chat = "https://chat.example"}};
    }

    HeadlessGame app{ShippedCatalogue(), Screen()};
    GuiDriver& player = app.player;
    MainGameController& state = app.game.State();
};

INSTANTIATE_TEST_SUITE_P(Screens, RunScreenTest, testing::Bool(),
                         [](const auto& tall) { return tall.param ? "Tall" : "Short"; });

TEST_P(RunScreenTest, TheHintsLeadThroughTheFirstFight) {
    // Large enough to keep the fight short, so the loop below stays within its 100 steps.
    Scene().combat.player.BonusDamage.SetBaseValue(500);
    EXPECT_TRUE(player.Shows("Tap a room"));
    Tap("tab.map");
    Tap("room.-4.0");
    while (!player.CanTap("fight.attack")) player.Step();
    EXPECT_TRUE(player.Shows("Tap to attack"));
    // The bound turns a fight that never ends into a failed check rather than a hanging test. When
    // neither button can be tapped, the step just waits.
    for (int step = 0; step < 100 && Scene().combat.InCombat; ++step) {
        if (player.CanTap("fight.attack")) {
            Tap("fight.attack");
        } else if (player.CanTap("fight.end")) {
            Tap("fight.end");
        }
        player.Wait();
        EXPECT_FALSE(player.Shows("Tap to attack"));
    }
    EXPECT_TRUE(Scene().map.CurrentRoom()->Cleared);
    EXPECT_FALSE(player.Find("tab.map")) << "the rewards are modal";
}

TEST_P(RunScreenTest, EveryRoomOfTheLargestMapCanBeTappedAndEveryTabShown) {
    LevelMap map;
    for (int i = 0; i < kMapSize * kMapSize; ++i) {
        map.Place({.Type = static_cast<RoomTypes>(i % EnumCount<RoomTypes>),
                   .Cleared = i % 7 == 6,
                   .Visible = true,
                   .Position = {i % kMapSize - kMapRadius, i / kMapSize - kMapRadius}});
    }
    Scene().ui.DisableHints();
    Scene().map.LoadMap(map);
    FillBag();
    for (const char* tab : {"tab.hero", "tab.bag", "tab.skills", "tab.log", "tab.options"}) Tap(tab);
    Tap("options.community");
    EXPECT_THAT(app.links.opened, testing::ElementsAre("https://chat.example"));
    Tap("tab.map");
    for (const Room& room : map.Rooms()) {
        const Control* cell = RoomInSight(room.Position);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->enabled, !room.Cleared);
        // Measures the visible part and not the full rectangle, so a room still half hidden after
        // scrolling fails here.
        EXPECT_GE(std::min(cell->Shown().w, cell->Shown().h), theme::kTapSize);
    }
}

TEST_P(RunScreenTest, TheHeroStandsStillWhateverTheMapHolds) {
    struct Case {
        std::string_view name;
        int columns;
        int rows;
        Cell current;
    };
    // The current cells are written for a radius of 4 and a size of 9: the first room placed is at
    // -4, -4 and the last of a full column at -4, 4. Each one must be a room that the case places.
    const std::vector<Case> cases{
        {"one room", 1, 1, {-4, -4}},
        {"a column, standing at its foot", 1, kMapSize, {-4, -4}},
        {"a column, standing at its head", 1, kMapSize, {-4, 4}},
        {"the whole map, standing in a corner", kMapSize, kMapSize, {4, -4}},
    };
    Scene().ui.DisableHints();
    Tap("tab.skills");
    // The height is taken with the skills tab open and compared with the map tab open, so the
    // map's size must not push the stage up or down.
    const Rect standing = player.Find("stage.hero")->rect;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LevelMap map;
        for (int x = 0; x < test.columns; ++x) {
            for (int y = 0; y < test.rows; ++y)
                map.Place({.Cleared = true, .Visible = true, .Position = {x - kMapRadius, y - kMapRadius}});
        }
        Scene().map.LoadMap(map);
        Scene().map.SetCurrentRoom(test.current);
        Tap("tab.map");
        player.Wait(1s);
        EXPECT_EQ(player.Find("stage.hero")->rect.y, standing.y);
        const Control* here = player.Find(fmt::format("room.{}.{}", test.current.x, test.current.y));
        ASSERT_TRUE(here);
        EXPECT_EQ(here->Shown(), here->rect) << "the room where the hero stands is in sight";
        // Leaves the map tab, so that the next case opens it anew with its own map.
        Tap("tab.skills");
    }
}

TEST_P(RunScreenTest, BagShowsWholeAmountsAndThePotionWhatItHeals) {
    for (const ResourceTypes resource : EnumValues<ResourceTypes>) Give(resource, 9'999'999);
    Tap("tab.bag");
    EXPECT_THAT(app.game.Screen().Texts(), testing::Contains("9999999").Times(testing::Ge(8)));
    Tap("tab.skills");
    EXPECT_THAT(app.game.Screen().Texts(), testing::Contains(std::to_string(Scene().healingPotion.Value())));
}

// The glyph drawn on a control.
std::string GlyphOn(const Gui& gui, std::string_view name) {
    // A glyph belongs to the control if its origin lies inside the control's rectangle, and the
    // first such glyph in drawing order wins. An unknown control and one without a glyph both give
    // an empty string.
    const auto control = std::ranges::find(gui.Controls(), name, &Control::name);
    if (control == gui.Controls().end()) return "";
    for (const DrawCommand& command : gui.Drawn()) {
        const auto* picture = std::get_if<shape::Picture>(&command.shape);
        if (picture && control->rect.Contains(command.transform.origin) &&
            picture->bitmap->file.find("glyph/") != std::string::npos)
            return picture->bitmap->file;
    }
    return "";
}

TEST_P(RunScreenTest, AttackShowsTheWeaponInHand) {
    Tap("tab.skills");
    std::set<std::string> glyphs;
    for (const WeaponTypes type : EnumValues<WeaponTypes>) {
        // Stays null for WeaponTypes::None, so the empty hand is tested too and needs a glyph of
        // its own.
        ItemPtr weapon;
        if (type != WeaponTypes::None) {
            const auto base = std::ranges::find_if(state.catalogue.itemBases, [&](const ItemBase& base) {
                return base.Type == ItemType::MainHand && base.WeapType == type;
            });
            weapon = CreateItemOutOfBase(*base, {}, Scene().context);
        }
        Scene().hero.worn[EquipmentSlots::MainHand] = weapon;
        player.Step();
        const std::string glyph = GlyphOn(app.game.Screen(), "fight.attack");
        EXPECT_NE(glyph, "") << NameOf(type);
        // insert reports false when the glyph is already in the set, which means that two weapon
        // types share a picture.
        EXPECT_TRUE(glyphs.insert(glyph).second) << NameOf(type) << " looks like another weapon: " << glyph;
    }
}

// Where a text and the target marker were drawn.
std::optional<Rect> TextRect(const Gui& gui, std::string_view text) {
    for (const DrawCommand& command : gui.Drawn()) {
        if (const auto* label = std::get_if<shape::Label>(&command.shape); label && label->text == text) {
            // The label's origin is on its baseline, so the box is estimated from the text size:
            // at size 40 it reaches 28 above the baseline and 4 below. An unscaled label thus gets
            // a box 32 high.
            const Vec2 from = command.transform.Apply(Vec2{0, -label->size * 0.7f});
            const Vec2 to = command.transform.Apply(Vec2{label->width, label->size * 0.1f});
            return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
        }
    }
    return {};
}

std::optional<Rect> MarkerRect(const Gui& gui) {
    for (const DrawCommand& command : gui.Drawn()) {
        const auto* path = std::get_if<shape::Path>(&command.shape);
        // The marker is recognized by its form, a path of three points in the ink color, and the
        // first match counts. Another such triangle drawn earlier in the frame would be taken for
        // it.
        if (!path || path->points.size() != 3 || path->color != theme::kInk) continue;
        Vec2 low = command.transform.Apply(path->points[0]);
        Vec2 high = low;
        for (const Vec2 point : path->points) {
            const Vec2 at = command.transform.Apply(point);
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return {};
}

TEST_P(RunScreenTest, TheTargetMarkerLeavesTheInfoHintClear) {
    constexpr std::string_view kHint = "Tap a figure to learn about it";
    RunScene& run = Scene();
    run.ui.DisableHints();
    Tap("stage.info");
    // The empty bag has to come first, because nothing empties it again between the rounds.
    for (const bool fullBag : {false, true}) {
        if (fullBag) FillBag();
        for (const Level& level : state.catalogue.AllLevels) {
            SCOPED_TRACE(fmt::format("{}{}", NameOf(level.IDName), fullBag ? " with a full bag" : ""));
            // Clears away the previous boss and its fight, so that each level's boss enters an
            // empty stage and gets the marker.
            for (Enemy* enemy : run.combat.GetEnemies()) run.combat.enemies.RemoveEnemy(*enemy);
            run.combat.InCombat = false;
            run.levels.Restore(level.IDName);
            run.combat.InitiateNewRoom(RoomTypes::Boss);
            player.Wait(1s);
            const std::optional<Rect> hint = TextRect(app.game.Screen(), kHint);
            const std::optional<Rect> marker = MarkerRect(app.game.Screen());
            ASSERT_TRUE(hint && marker);
            // The negative inset widens the hint's box, so the marker must keep a small distance
            // and not merely avoid touching the text.
            EXPECT_TRUE(hint->Inset(-theme::kGap / 2).Intersection(*marker).Empty()) << "the marker covers the hint";
        }
    }
}

TEST_P(RunScreenTest, PraysSellsAndCrafts) {
    // The full bag is what blocks craft.take further down, although the crafted choices can
    // already be looked at.
    FillBag();
    Enter(RoomTypes::Shrine);
    Tap("shrine.pray");
    EXPECT_FALSE(player.CanTap("shrine.pray"));
    Tap("shrine.close");

    Give(ResourceTypes::Herbs, 30);
    for (const char* name : {"tab.bag", "bag.alchemy", "craft.OneOfThree", "craft.slot.2"}) Tap(name);
    EXPECT_FALSE(player.CanTap("craft.slot.3"));
    EXPECT_FALSE(player.CanTap("craft.take"));
    EXPECT_TRUE(player.Shows(kInventoryIsFull));
    Tap("craft.close");

    Give(ResourceTypes::Coins, 95);
    Enter(RoomTypes::Shop);
    EXPECT_FALSE(player.CanTap("shop.slot.5"));
    // Selling the item in slot 0 counts as the one transaction and frees that slot.
    for (const char* name : {"shop.sell", "bag.slot.0", "item.use", "bag.shop", "shop.close"}) Tap(name);
    EXPECT_EQ(Scene().statistics.ShopTransactions, 1);

    Give(ResourceTypes::MagicDust, 20);
    for (const char* name : {"bag.enchanting", "craft.OneOfOne", "craft.take"}) Tap(name);
    // Slot 0 is the one emptied by the sale, so the crafted scroll lands there. Without the sale
    // the bag would still be full.
    EXPECT_TRUE(Scene().inventory.ItemAt(0)->IsScroll());
}

TEST_P(RunScreenTest, TheCoinsPaidInTheShopShowAboveIt) {
    Give(ResourceTypes::Coins, 1000);
    Enter(RoomTypes::Shop);
    // The price is worked out before the purchase, while the item still lies in the shop's slot.
    const std::string paid =
        fmt::format("-{}", Scene().shop.CalculateItemPrice(*Scene().shop.ItemsInSlots()[0], false));
    // Read before buying, while the shop panel is certain to be on screen.
    const float shopTop = player.Find("shop.close")->rect.y;
    Tap("shop.slot.0");
    Tap("item.use");
    float lowest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        for (const DrawCommand& command : app.game.Screen().Drawn()) {
            const auto* label = std::get_if<shape::Label>(&command.shape);
            // Larger y is further down, so the maximum over the frames is the lowest point the
            // moving notice reaches. A quarter of the text size is added for what hangs below the
            // baseline: an origin at 300 with size 40 counts as 310.
            if (label && label->text == paid) lowest = std::max(lowest, command.transform.origin.y + label->size / 4);
        }
        player.Step();
    }
    EXPECT_GT(lowest, 0) << "the notice of " << paid << " was never shown";
    EXPECT_LT(lowest, shopTop);
}

TEST_P(RunScreenTest, ForgesAndExchanges) {
    // Nineteen items take slots 0 to 18, so the scroll extracted from the item in slot 3 goes to
    // slot 19.
    FillBag(19);
    Give(ResourceTypes::FieryDust, 12);
    Enter(RoomTypes::Forge);
    EXPECT_FALSE(player.CanTap("forge.Upgrade"));
    for (const char* name : {"forge.Upgrade.help", "forge.help.close", "forge.Extract", "forge.slot.3", "forge.item",
                             "item.close", "forge.act", "forge.place.2", "forge.keep"}) {
        Tap(name);
    }
    EXPECT_TRUE(Scene().inventory.ItemAt(3)->Enchantments.empty());
    EXPECT_TRUE(Scene().inventory.ItemAt(19)->IsScroll());

    Enter(RoomTypes::Exchange);
    for (const char* name : {"exchange.slot.1", "exchange.offer", "exchange.Ring"}) Tap(name);
    // The trade is chosen first without the coins for it, to see the refusal; the coins given next
    // make the same offer valid after one more frame.
    EXPECT_TRUE(player.Shows(kNotEnoughCoins));
    Give(ResourceTypes::Coins, 100);
    player.Step();
    for (const char* name : {"exchange.trade", "reward.take"}) Tap(name);
    // The offered item left slot 1, and the ring takes its place.
    EXPECT_EQ(Scene().inventory.ItemAt(1)->Type, ItemType::Ring);
}

TEST_P(RunScreenTest, TheWheelGivesThePrizeUnderThePointer) {
    Give(ResourceTypes::Coins, 100);
    Enter(RoomTypes::Roulette);
    for (const char* name : {"roulette.Bow", "roulette.pay", "wheel.spin"}) Tap(name);
    EXPECT_FALSE(player.Find("wheel.close"));

    // Finds the prize drawn highest, the one with the smallest y, from the same offsets the screen
    // can use. It is compared with PrizeAt all through the spin, so the picture and the rule for
    // winning cannot drift apart.
    const auto topmost = [&] {
        const auto height = [&](int prize) { return PrizeOffset(prize, Scene().roulette.Angle()).y; };
        return std::ranges::min({0, 1, 2, 3}, {}, height);
    };
    while (Scene().panels.IsOpen(RunPanels::Roulette)) {
        ASSERT_EQ(topmost(), RouletteWheel::PrizeAt(Scene().roulette.Angle()));
        player.Wait(100ms);
    }
    player.Wait();
    Tap("reward.take");
    // The bag was empty, so the prize is in slot 0. The wheel has stopped by now, and topmost
    // gives the final prize.
    EXPECT_EQ(Scene().inventory.ItemAt(0), Scene().roulette.ItemsInSlots()[topmost()]);
}

// Five elite rooms count as a secret level for the road, but the header calls only the map without a boss so.
TEST_P(RunScreenTest, TheHeaderCallsOnlyTheMapWithoutABossTheSecretLevel) {
    Scene().ui.DisableHints();
    Scene().statistics.CurrentLevel = kLastLevel;
    LevelMap map;
    map.Place({.Type = RoomTypes::Boss, .Visible = true});
    for (int x = -2; x <= 2; ++x) map.Place({.Type = RoomTypes::Elite, .Position = {x, 1}});
    Scene().map.LoadMap(map);
    Tap("tab.map");
    EXPECT_TRUE(player.Shows("Stage 5 of 5"));
    EXPECT_FALSE(player.Shows("Secret level"));
    // Replaces the map with the boss by a secret one, after which the header has to change.
    Scene().map.NewSecretLevel();
    player.Wait();
    EXPECT_TRUE(player.Shows("Secret level"));
}

TEST_P(RunScreenTest, TheRoadLeadsOnToTheGameOverPanelAndTheTown) {
    Scene().ui.DisableHints();
    Scene().statistics.secretsDiscovered = 5;
    Scene().road.EnableNextLevelButton();
    for (const char* name : {"tab.map", "map.secret", "map.next", "stages.0"}) Tap(name);
    EXPECT_TRUE(player.Shows("Stage 2 of 5"));

    Scene().statistics.CurrentLevel = kLastLevel;
    state.PrimalItemsDelivered[1] = true;
    // Called again because the first call was used up by the move to stage 2; this time the road
    // starts from the last level.
    Scene().road.EnableNextLevelButton();
    for (const char* name : {"tab.map", "map.next", "path.enter"}) Tap(name);
    Scene().road.ShowBeastGameOverPanel();
    // A single frame, so that the check falls in the short time in which the button does not react
    // yet. The Wait after it lets that time pass.
    player.Step();
    EXPECT_FALSE(player.CanTap("beast.end")) << "it opened by itself a moment ago";
    player.Wait();
    Tap("beast.end");
    EXPECT_THAT(app.game.Screen().Controls(), testing::IsEmpty());
    player.Wait(1200ms);
    Tap("over.town");
    EXPECT_TRUE(player.CanTap("town.play"));
}

TEST_P(RunScreenTest, TheStageTakesTapsOnFiguresAndOnTheSecret) {
    Scene().combat.player.BonusDamage.SetBaseValue(500);
    // With full dodge and high damage the hero should last through up to 40 fights while waiting
    // for a secret to turn up.
    Scene().combat.player.BaseDodgeChance.SetBaseValue(100);
    for (int room = 0; room < 40 && !Scene().rooms.CurrentSecret(); ++room) {
        // The fight is finished before Enter, since Enter swaps the map under the hero. The loop
        // stops as soon as a room has a secret, so that it is still there to be tapped.
        WinFight();
        Enter(RoomTypes::Normal);
    }
    for (const char* name : {"tab.log", "stage.info", "stage.hero"}) Tap(name);
    // Returns true only if the hero's description was the panel on top, so this both checks that
    // the tap opened it and clears the way to the secret.
    EXPECT_TRUE(Scene().panels.CloseTop(RunPanels::UnitDescription));
    player.Step();
    Tap("stage.secret");
    EXPECT_EQ(Scene().statistics.TotalSecretsDiscovered, 1);
}

TEST_P(RunScreenTest, TheTalentsAndTheUnitPanelClickOnlyWhereTheyShould) {
    Scene().ui.DisableHints();
    // The talent and the effect are there to be tapped: they fill talent.0 and the first slot on
    // the effects tab.
    Scene().talents.SelectTalent(TalentNames::heavy_strike);
    Scene().runEffects.ApplyEffectOnThePlayer(EffectTypes::Blessing);
    Enter(RoomTypes::Normal);
    Tap("tab.skills");
    // The taps form one path and depend on their order, since many of the controls exist only
    // after the tap before. A 0 stands for a tap that must work silently.
    const std::pair<const char*, int> kClicksByTap[] = {
        {"talent.0", 1},        {"tab.hero", 1},       {"hero.passives", 1}, {"passives.tab.effects", 1},
        {"passives.slot.0", 2}, {"passives.close", 0}, {"stage.enemy.0", 0}, {"stage.info", 0},
        {"stage.hero", 0},      {"unit.close", 0},     {"stage.info", 0},
    };
    for (const auto& [name, clicks] : kClicksByTap) {
        // Cleared before each tap, so the count covers that tap alone and not the sounds of the
        // ones before.
        app.audio.played.clear();
        Tap(name);
        EXPECT_EQ(std::ranges::count(app.audio.played, "Click", &MemoryAudio::Played::clip), clicks) << name;
    }
}

TEST_P(RunScreenTest, RestsWhileWaitingAndSavesFromTheMenu) {
    player.Wait(3s);
    EXPECT_TRUE(app.game.Resting());
    for (const char* name : {"tab.options", "options.menu", "menu.save", "town.play"}) Tap(name);
    // Saving from the menu leads back to the town, and the start panel offers to continue only if
    // the save was really kept.
    EXPECT_TRUE(player.CanTap("start.continue"));
}

}  // namespace
}  // namespace ninefold
