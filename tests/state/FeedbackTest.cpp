#include <gmock/gmock.h>

#include "platform/MemoryAudio.h"
#include "platform/MemoryFiles.h"
#include "platform/MemoryLinks.h"
#include "state/ExternalPage.h"
#include "state/MainGameController.h"
#include "state/Notifications.h"
#include "state/Settings.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

struct AchievementLevels : testing::Test {
    static Catalogue WithOneGoal() {
        Catalogue catalogue = FreshCatalogue();
        catalogue.itemBases[1].UnlockCost = 999;
        catalogue.AllLevels[1].Base = false;
        catalogue.achievements = {{.UnlockValues = {10, 50, 100},
                                   .Type = kType,
                                   .UnlocksItem = &catalogue.itemBases[1],
                                   .UnlocksCompanion = &*catalogue.companions[1],
                                   .UnlocksLevel = &catalogue.AllLevels[1]}};
        return catalogue;
    }
    std::vector<bool> Rewards() const {
        return {game.UnlockedItems[1], game.UnlockedCompanions[1], game.UnlockedLevels[1]};
    }

    static constexpr AchievementTypes kType = AchievementTypes::Burns;
    Catalogue catalogue = WithOneGoal();
    const Achievement& goal = catalogue.achievements[0];
    MemoryFiles files;
    MainGameController game{catalogue, files};
};

TEST_F(AchievementLevels, RiseOneForEachEventAndRewardAtTheLast) {
    std::vector<int> announced;
    const Connection listening =
        game.achievements.LevelGained.Connect([&](const Achievement&, int level) { announced.push_back(level); });

    game.events.AchievementIncrement.Emit(kType, 120);
    game.events.AchievementIncrement.Emit(kType, 1);
    EXPECT_EQ(game.achievements.ProgressOf(goal), 121);
    EXPECT_THAT(Rewards(), ElementsAre(false, false, false));

    game.events.AchievementIncrement.Emit(kType, 1);
    game.events.AchievementIncrement.Emit(kType, 1);
    EXPECT_THAT(announced, ElementsAre(1, 2, 3));
    EXPECT_EQ(game.achievements.ProgressOf(goal), 100);
    EXPECT_THAT(Rewards(), ElementsAre(true, true, true));
    EXPECT_EQ(files.writeCount, 3);
}

TEST_F(AchievementLevels, ASetValueReplacesTheProgress) {
    game.events.AchievementValueUnlock.Emit(kType, 9);
    game.events.AchievementValueUnlock.Emit(kType, 4);
    game.events.AchievementValueUnlock.Emit(AchievementTypes::Thorns, 1000);
    EXPECT_EQ(game.achievements.ProgressOf(goal), 4);
    EXPECT_EQ(files.writeCount, 0);
    game.events.AchievementValueUnlock.Emit(kType, 10);
    EXPECT_EQ(game.achievements.LevelOf(goal), 1);
}

struct Feedback : testing::Test {
    MemoryFiles files;
    MainGameController game{ShippedCatalogue(), files};
};

TEST_F(Feedback, PopUpsQueueAndEndInTurn) {
    Scheduler clock;
    const Notifications notifications(game, clock);
    game.Notch = true;
    game.events.Gained.Emit(NotificationTypes::Coins, 12);
    game.events.Gained.Emit(NotificationTypes::Herbs, 0);
    clock.Advance(Notifications::kLifetime / 2);
    game.events.Gained.Emit(NotificationTypes::Str, -3);
    game.events.Announced.Emit("glyph/skull", "");
    EXPECT_THAT(notifications.Live(), ElementsAre(FieldsAre("ui/Coins", "+12", -90, _), FieldsAre(_, "-3", -90, _),
                                                  FieldsAre("glyph/skull", "added", -120, _)));
    clock.Advance(Notifications::kLifetime / 2);
    EXPECT_EQ(notifications.Live().front().label, "-3");
}

TEST_F(Feedback, TheTwoVolumesAreIndependent) {
    MemoryAudio audio;
    AudioManager manager(game, audio);
    Settings settings(game, manager);
    settings.GlobalVolumeChanged(0);
    game.events.SoundPlayed.Emit("Lvlup");
    EXPECT_THAT(audio.played, ElementsAre(FieldsAre("Music", 0.5f, true), FieldsAre("Lvlup", 0.0f, false)));
    EXPECT_EQ(audio.volumes["Music"], 0.5f);
    settings.MusicVolumeChanged(0.25f);
    EXPECT_EQ(audio.volumes["Music"], 0.25f);
    EXPECT_EQ(game.MusicVolume, 0.25f);
}

TEST(ExternalPages, OnlyWebAddressesOpen) {
    MemoryLinks links;
    for (const char* address : {"", "file:///etc/passwd", "-x", "https://a.example/ b", "https://chat.example/x"}) {
        ExternalPage(links, address).Open();
    }
    EXPECT_THAT(links.opened, ElementsAre("https://chat.example/x"));
}

}  // namespace
}  // namespace ninefold
