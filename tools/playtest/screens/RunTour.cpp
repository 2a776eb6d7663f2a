/*
 * Shows the parts of a run around its fights: a first run from the town to the game-over screen, a
 * late hero's gear, and the rooms where one trades, forges or chooses. TourFirstRun begins in the
 * town and plays mostly by taps, while TourGear and TourRooms begin with StartLateRun and lean on
 * the order of its bag. A Visit taps its controls and then takes the picture, and those controls
 * often start by closing the screen of the Visit before. Steps therefore cannot be dropped or
 * swapped without mending the next list of taps.
 */
#include "playtest/screens/Chapters.h"
#include "playtest/screens/Heroes.h"

namespace ninefold {
namespace {

// Plays by pressing the first of three buttons that can be tapped: attack, end of turn, level-up
// confirmation. If none can be, it only waits, which still counts as a turn. The goal is tested
// before the count, so a fight that is won on the last turn allowed passes, and one that hangs
// ends in an exception.
void FightUntil(Tour& tour, const std::function<bool()>& done) {
    constexpr int kMostTurns = 200;
    for (int turn = 0; !done(); ++turn) {
        if (turn == kMostTurns) throw std::runtime_error("the fight does not end");
        if (tour.player.CanTap("fight.attack")) {
            tour.Tap({"fight.attack"});
        } else if (tour.player.CanTap("fight.end")) {
            tour.Tap({"fight.end"});
        } else if (tour.player.CanTap("levelup.confirm")) {
            tour.Tap({"levelup.confirm"});
        }
        tour.player.Wait();
    }
}

void TourPrizes(Tour& tour, RunScene& run) {
    // Taking the reward closes its screen, which leaves the way free for the next one.
    const auto show = [&](std::string_view name) {
        tour.player.Wait();
        tour.Visit(name);
        tour.Tap({"reward.take"});
    };
    // Counts on the bag that FillBag filled to the last slot.
    run.rewards.ShowItemReward(Lavish(tour.catalogue.itemBases.back(), run));
    show("reward-with-full-bag");
    run.rewards.CreateTalismanFromRoom();
    show("reward-talisman");
    run.rewards.ShowForgedItem(Lavish(tour.catalogue.SpecialItems.front(), run));
    show("reward-primal");
}

void TourTrades(Tour& tour, RunScene& run) {
    // Filled before the room is entered, so that the slots have goods when the shop opens.
    run.shop.FillShopSlots();
    tour.Enter(RoomTypes::Shop);
    tour.Visit("shop");
    tour.Visit("shop-item", {"shop.slot.21"});
    tour.Visit("selling", {"item.close", "shop.sell"});
    tour.Visit("selling-item", {"bag.slot.19"});
    // Slot 19 is still open from the Visit above, so the first item.use sells that item; 18 and 17
    // follow.
    tour.Tap({"item.use", "bag.slot.18", "item.use", "bag.slot.17", "item.use", "bag.stopSelling"});
    run.clock.Advance(3s);
    tour.Visit("alchemy", {"tab.bag", "bag.alchemy"});
    tour.Visit("alchemy-choice", {"craft.OneOfThree"});
    tour.Visit("enchanting", {"craft.close", "bag.enchanting"});
    tour.Visit("enchanting-offer", {"craft.OneOfOne"});
    tour.Tap({"craft.close"});

    tour.Enter(RoomTypes::Exchange);
    tour.Visit("exchange");
    tour.Visit("exchange-kind", {"exchange.offer"});
    tour.ClosePanels();
    tour.Enter(RoomTypes::Roulette);
    tour.Visit("roulette");
    tour.Visit("wheel", {"roulette.pay"});
    tour.Visit("wheel-spinning", {"wheel.spin"});
    // Waits for the prize itself and not for a set time, so the length of the spin can change
    // without breaking the tour.
    tour.WaitUntil([&] { return tour.player.CanTap("reward.take"); });
    tour.Tap({"reward.take"});
}

void TourForge(Tour& tour) {
    tour.Enter(RoomTypes::Forge);
    tour.Visit("forge");
    tour.Visit("forge-help", {"forge.Extract.help"});
    // Each round closes the help left open by the one before, beginning with that of Extract. The
    // last one, for Augment, is closed by the next Visit.
    for (const std::string mode : {"Reforge", "Upgrade", "Augment"})
        tour.Tap({"forge.help.close", "forge." + mode + ".help"});
    tour.Visit("forge-items", {"forge.help.close", "forge.Extract"});
    tour.Visit("forge-extract", {"forge.act"});
    tour.Tap({"forge.keep"});
    tour.ClosePanels();
}

void TourRoad(Tour& tour, RunScene& run) {
    LevelMap map;
    // Fills the whole square grid row by row, centred on 0, 0: the first room lies at
    // {-kMapRadius, -kMapRadius}, and the row changes after kMapSize rooms. The types take turns,
    // and rooms 6, 13, 20 and so on are cleared, so that both states can be seen.
    for (int i = 0; i < kMapSize * kMapSize; ++i) {
        map.Place({.Type = EnumValues<RoomTypes>[i % EnumCount<RoomTypes>],
                   .Cleared = i % 7 == 6,
                   .Visible = true,
                   .Position = {i % kMapSize - kMapRadius, i / kMapSize - kMapRadius}});
    }
    run.levels.Restore(IDNames::Caves);
    run.statistics.CurrentLevel = 0;
    run.statistics.secretsDiscovered = 5;
    // On the level's own map: the largest holds enough elite rooms to count as a secret level, which offers none.
    run.road.EnableNextLevelButton();
    run.map.LoadMap(map);
    tour.Visit("map-largest", {"tab.map"});
    tour.Visit("secret-level", {"map.secret"});
    tour.Visit("stage-choice", {"map.next"});
    tour.Tap({"stages.0"});

    // On the last level the same map.next button leads to the sacrificial path, where it offered a
    // choice of stages before.
    run.statistics.CurrentLevel = kLastLevel;
    run.road.EnableNextLevelButton();
    tour.Visit("before-the-path", {"tab.map", "map.next"});
    tour.Visit("sacrificial-path", {"path.enter"});
    run.road.ShowBeastGameOverPanel();
    tour.Visit("end-of-the-path");
}

}  // namespace

void TourFirstRun(Tour& tour) {
    tour.Visit("town");
    tour.Visit("start", {"town.play"});
    tour.Visit("mode", {"start.new"});
    tour.Visit("weapons", {"mode.normal"});
    // Replaces the loading work with a count: successive calls return 0.1, 0.2 and so on, reaching
    // 1 at the tenth. The count lives in the lambda, which is why it is mutable.
    tour.app.game.Town()->hub.loadStep = [frames = 0.0f]() mutable {
        return ++frames / 10;
    };  // unseen, it would take no time
    // Tapped through player because tour.Tap would let five frames of 100 ms go by, too long to
    // catch the loading screen 80 ms in.
    tour.player.Tap("weapon.Sword");
    tour.player.Wait(80ms);
    tour.Snap("loading");
    // There is no run until loading is over, and the next line dereferences it.
    tour.WaitUntil([&] { return tour.app.game.Run() != nullptr; });

    RunScene& run = *tour.app.game.Run();
    tour.Visit("room-hint");
    tour.Visit("hero", {"tab.hero"});
    tour.Visit("passives", {"hero.passives"});
    tour.Visit("bag", {"passives.close", "tab.bag"});
    tour.Visit("bracelet", {"bag.bracelet"});
    // The last control is the room at position -4, 0, and tapping it starts the first fight.
    tour.Tap({"bracelet.close", "tab.log", "tab.map", "room.-4.0"});
    tour.Visit("attack-hint");
    FightUntil(tour, [&] { return run.panels.IsTop(RunPanels::Rewards); });
    tour.Visit("rewards");
    tour.Tap({"rewards.ok"});
    tour.ClosePanels();
    tour.Visit("log", {"tab.log"});
    run.levelUp.LevelupPlayer(2, Classes::Adventurer);
    tour.Visit("level-up");
    tour.Tap({"levelup.confirm"});
    tour.Enter(RoomTypes::Shop);
    tour.Visit("shop");
    tour.Visit("options", {"shop.close", "tab.options"});
    tour.Visit("menu", {"options.menu"});
    tour.Visit("fallen-hero", {"menu.abandon"});
    // No tap is needed here: the game-over screen follows the fallen hero after a moment.
    tour.player.Wait(1s);
    tour.Snap("game-over");
}

void TourGear(Tour& tour) {
    RunScene& run = StartLateRun(tour);
    tour.Visit("hero", {"tab.hero"});
    tour.Visit("passives", {"hero.passives"});
    tour.Visit("run-effects", {"passives.tab.effects"});
    tour.Visit("talent-bar", {"passives.close", "tab.skills"});
    tour.Visit("bag", {"tab.bag"});
    tour.Visit("item", {"bag.slot.0"});
    tour.Visit("augmentation", {"item.card.augmentation"});
    tour.Visit("compare", {"augmentation.close", "item.compare"});
    tour.Visit("potion", {"compare.close", "item.close", "bag.slot.2"});
    // Using the scroll from slot 1 only starts the choice of an item. The next Visit begins with
    // enchant.cancel, so the scroll is not used up.
    tour.Visit("enchant-mode", {"item.close", "bag.slot.1", "item.use"});
    tour.Visit("bracelet", {"enchant.cancel", "bag.bracelet"});
    tour.Visit("talisman", {"bracelet.slot.0"});
    tour.Tap({"talisman.close", "bracelet.close"});
    TourPrizes(tour, run);

    // Emitted without a wait in between, so that the kinds of notification stand on the screen
    // together for one picture.
    for (const NotificationTypes type : EnumValues<NotificationTypes>) tour.state.events.Gained.Emit(type, 125);
    const Achievement& achievement = tour.catalogue.achievements.front();
    // The veteran may have this achievement already, so its level is put back to 0 first. The
    // value sent is one above the last threshold: with thresholds 10, 50 and 100 it would be 101,
    // which passes them all.
    tour.state.AchievementsLevelsUnlocked[achievement.ID] = 0;
    tour.state.events.AchievementValueUnlock.Emit(achievement.Type, achievement.UnlockValues.back() + 1);
    tour.Visit("pop-ups");
}

void TourRooms(Tour& tour) {
    RunScene& run = StartLateRun(tour);
    TourTrades(tour, run);
    TourForge(tour);
    tour.Enter(RoomTypes::Shrine);
    tour.Visit("shrine");
    tour.Visit("shrine-answered", {"shrine.pray"});
    tour.ClosePanels();
    run.clock.Advance(1min);
    // Comes last because it changes the level and the map and ends on a game-over panel.
    TourRoad(tour, run);
}

}  // namespace ninefold
