/*
 * Plays the whole game on a simulated device to check a full journey, the developer keys, memory
 * use and the repeatability of random play. The guide picks the next tap, while the tests tap
 * named buttons themselves where they need a certain choice. Taps are followed by a pause of one
 * second of device time, in which the game can respond.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "driver/Guide.h"
#include "playtest/monkey/Champion.h"
#include "playtest/monkey/Device.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/runs/Profiles.h"
#include "support/TestCatalogue.h"

// A sanitizer brings its own allocator, and this with it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace ninefold {
namespace {

std::size_t HeapBytes() {
    // The symbol is weak, so its address is null unless a sanitizer is linked in; mallinfo2 would
    // not see that allocator's memory.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    // Blocks in use within the heap plus those mapped on their own, which the first number leaves
    // out.
    return heap.uordblks + heap.hblkhd;
}

// The whole game, worked through pointer events alone.
struct Journey : testing::Test {
    void Pause() { device.Frame({}, 1s); }

    // Follows the guide up to and with its tap on `last`.
    void GoOnUntil(std::string_view last) {
        for (int step = 0; step < 20'000; ++step) {
            Pause();
            // Repeated at each step, as a new run brings a new player.
            if (game.Run()) MakeChampion(game.Run()->combat.player);
            const std::string tapped = guide.TapOn();
            // Compared before the assertion below, so that over.town can itself be the goal.
            if (tapped == last) return Pause();
            ASSERT_NE(tapped, "over.town") << "the run ended before " << last;
        }
        FAIL() << "never came to " << last;
    }

    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            player.Tap(name);
            Pause();
        }
    }

    void LeaveBy(std::string_view choice) {
        for (int panels = 0; panels < 100 && !player.Find("tab.options"); ++panels) {
            guide.TapOn();
            Pause();
        }
        Tap({"tab.options", "options.menu", choice});
    }

    Device device{ShippedCatalogue(), FilesOf(Profile::veteran, ShippedCatalogue()),
                  DateTime::At(std::chrono::year{2027} / 1 / 5), false};
    // These refer to the device and to one another, so their order of declaration matters.
    Game& game = device.App();
    GuiDriver player{game.Screen(), std::bind_front(&Device::Frame, &device)};
    Guide guide{game.Screen(), player};
};

TEST_F(Journey, LeadsFromTheTownToTheBeastAndBack) {
    ASSERT_NO_FATAL_FAILURE(GoOnUntil("path.enter"));
    EXPECT_EQ(game.Run()->statistics.CurrentLevel, kLastLevel);
    ASSERT_NO_FATAL_FAILURE(GoOnUntil("beast.end"));
    EXPECT_TRUE(game.Run()->statistics.BeastKilled);
    // Read now, because the run is gone once the town is back.
    const std::string score = std::to_string(game.Run()->statistics.CalculatePlayerScore());
    ASSERT_NO_FATAL_FAILURE(GoOnUntil("over.town"));

    ASSERT_TRUE(game.Town());
    Tap({"town.Monument"});
    Pause();
    EXPECT_TRUE(player.Shows(score));
    Tap({"monument.close", "town.play"});
    EXPECT_FALSE(player.CanTap("start.continue"));
}

TEST_F(Journey, TheDeveloperKeysWorkOnlyInADebugBuild) {
    constexpr bool kDebug = NINEFOLD_DEBUG;
    device.Frame({.keys = "tfr"}, 1s);  // the town has none
    Tap({"town.play", "start.new", "mode.normal", "weapon.Sword"});
    for (int frame = 0; frame < 100 && !game.Run(); ++frame) Pause();
    ASSERT_TRUE(game.Run());
    const ItemPtr ware = game.Run()->shop.ItemsInSlots()[0];

    device.Frame({.keys = "tf"}, 1s);
    EXPECT_EQ(game.Run()->combat.player.Strength.Value(), kDebug ? 100 : 0);
    EXPECT_EQ(game.Run()->shop.ItemsInSlots()[0] != ware, kDebug);
    device.Frame({.keys = "r"}, 1s);
    Pause();
    EXPECT_EQ(player.CanTap("town.play"), kDebug);
}

TEST_F(Journey, MemoryIsFlatOverAHundredTripsBetweenTownAndRun) {
    // Offline, as the leaderboard keeps its rows in this same heap.
    device.offline = true;
    const auto travel = [&](int trips) {
        // Each turn makes two trips, one saved and resumed, one abandoned. A failed GoOnUntil
        // returns only from itself, so the loop has to look for failures.
        for (int trip = 0; trip < trips && !HasFailure(); trip += 2) {
            GoOnUntil("fight.attack");
            GoOnUntil("rewards.ok");
            LeaveBy("menu.save");
            GoOnUntil("fight.attack");
            LeaveBy("menu.abandon");
            GoOnUntil("over.town");
        }
        return HeapBytes();
    };
    const std::size_t warm = travel(200);  // until buffers have grown to the largest map and screen
    constexpr std::size_t kSlack = 32 * 1024;
    // The slack is 32768 bytes over 100 trips, so a leak of some 330 bytes a trip would exceed it.
    EXPECT_LT(travel(100), warm + kSlack);
}

TEST(Monkey, BreaksNothingAndRepeatsItselfFromItsSeed) {
    for (const int seed : {1, 2}) {
        const MonkeyRecord record = PlayMonkey(ShippedCatalogue(), {seed, 1500});
        EXPECT_EQ(record.failure, "");
        EXPECT_GT(record.sceneChanges, 1);
        // A second play from the same seed must give the same frames; a difference means that
        // something besides the seed steers the game.
        EXPECT_EQ(PlayMonkey(ShippedCatalogue(), {seed, 1500}).frames, record.frames);
    }
}

}  // namespace
}  // namespace ninefold
