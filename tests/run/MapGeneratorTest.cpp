/*
 * Generates maps from fixed seeds and checks rules that must hold for each of them, since a single
 * random map would prove little. Two helpers test the layout: no cell holds two rooms, and each
 * room can be revealed without going through the boss. The other checks concern room counts, the
 * boss's place and which maps count as secret levels.
 */
#include "run/MapGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/RunStatistics.h"

namespace ninefold {
namespace {

// Clears whatever is revealed until nothing more appears, never passing through the boss.
bool EveryRoomCanBeReached(LevelMap map) {
    // A pass that makes progress reveals at least one room, so as many passes as there are rooms
    // are enough in whatever order they are stored. The map is a copy, and the caller's rooms stay
    // hidden.
    for (std::size_t pass = 0; pass < map.Rooms().size(); ++pass) {
        for (const Room& room : map.Rooms()) {
            if (room.Visible && room.Type != RoomTypes::Boss) map.RevealNeighbours(room.Position);
        }
    }
    return std::ranges::all_of(map.Rooms(), &Room::Visible);
}

bool NoCellIsSharedByTwoRooms(const LevelMap& map) {
    // Compares addresses: if two rooms had one cell, At could return only one of them and the
    // other would fail.
    return std::ranges::all_of(map.Rooms(), [&](const Room& room) { return map.At(room.Position) == &room; });
}

TEST(MapGenerator, EveryMapOfARunCanBeWalkedToItsBoss) {
    for (int seed = 0; seed < 2000; ++seed) {
        Random random(seed);
        MapGenerator generator(random);
        // One generator makes all five levels in turn, so each map follows from the random state
        // that the earlier ones left.
        for (int level = 0; level < 5; ++level) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << level);
            const LevelMap map = generator.GenerateMap({.level = level});
            ASSERT_TRUE(NoCellIsSharedByTwoRooms(map));
            ASSERT_TRUE(EveryRoomCanBeReached(map));
            // The boss's index grows with the level, from 6 on the first to 10 on the fifth.
            ASSERT_EQ(map.Rooms()[6 + level].Type, RoomTypes::Boss);
            ASSERT_EQ(std::ranges::count_if(map.Rooms(), &Room::Visible), 1);
            // Elite rooms are what mark a secret level, so an ordinary map before the last level
            // must not hold enough of them to pass for one.
            ASSERT_TRUE(level == kLastLevel || !map.CheckIfSecretLevel()) << "too few elite rooms";
        }
    }
}

TEST(MapGenerator, RoomCountsCoverExactlyTheirRanges) {
    struct Case {
        MapRecipe recipe;
        RoomTypes type;
        int least;
        int most;
    };
    // Both ends are exact. For normal rooms the first term equals the boss's index on that level,
    // so the fifth level has 10 + 4 = 14 at least and 10 + 11 = 21 at most.
    const std::vector<Case> cases = {
        {{.level = 0}, RoomTypes::Normal, 6 + 2, 6 + 5},
        {{.level = 4}, RoomTypes::Normal, 10 + 4, 10 + 11},
        {{.level = 0}, RoomTypes::Elite, 0, 1},
        {{.level = 4}, RoomTypes::Elite, 0, 5},
        {{.level = 0, .extraChests = -1}, RoomTypes::Chest, 2, 2},
        {{.level = 4}, RoomTypes::Chest, 7, 7},
        {{.level = 0}, RoomTypes::Shrine, 0, 2},
        {{.level = 0}, RoomTypes::Talisman, 1, 1},
        {{.level = 1}, RoomTypes::Primal, 0, 0},
        {{.level = 1, .primalRoom = true}, RoomTypes::Primal, 1, 1},
    };
    for (const Case& test : cases) {
        std::set<int> counts;
        for (int seed = 0; seed < 400; ++seed) {
            Random random(seed);
            counts.insert(MapGenerator(random).GenerateMap(test.recipe).GetNumberOfRooms(test.type));
        }
        // The set is sorted, so its first and last entries are the smallest and largest counts.
        // Testing for equality also fails when a range is never fully used.
        EXPECT_EQ(*counts.begin(), test.least) << NameOf(test.type);
        EXPECT_EQ(*counts.rbegin(), test.most) << NameOf(test.type);
    }
}

TEST(MapGenerator, SecretMapAndSacrificialPathAreWholeAndConnected) {
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        MapGenerator generator(random);
        const LevelMap secret = generator.GenerateSecretMap();
        const LevelMap path = generator.GenerateSacrificialPath();
        EXPECT_TRUE(secret.CheckIfSecretLevel());
        EXPECT_EQ(path.GetNumberOfRooms(RoomTypes::Sacrificial), 11);
        EXPECT_TRUE(EveryRoomCanBeReached(secret) && EveryRoomCanBeReached(path));
    }
}

}  // namespace

}  // namespace ninefold
