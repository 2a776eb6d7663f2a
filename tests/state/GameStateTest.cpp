#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "Samples.h"
#include "platform/MemoryFiles.h"
#include "state/MainGameController.h"
#include "state/nrbf/Reader.h"
#include "state/nrbf/Writer.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

using testing::Each;
using testing::HasSubstr;

struct GameState : testing::Test {
    PlayerData Stored() const { return nrbf::Decode<PlayerData>(files.contents.at("player.dat")).value(); }
    void Load(const std::string& bytes) {
        files.contents["player.dat"] = bytes;
        game.LoadData();
    }
    std::string Message() const { return game.messages.Current() ? *game.messages.Current() : ""; }

    const Catalogue& catalogue = ShippedCatalogue();
    MemoryFiles files;
    MainGameController game{catalogue, files};
};

TEST_F(GameState, FirstStartUnlocksWhatIsFreeAndWritesTheFile) {
    game.LoadData();
    for (const ItemBase& item : catalogue.itemBases) EXPECT_EQ(game.IsItemUnlocked(item), item.UnlockCost == 0);
    for (const Level& level : catalogue.AllLevels) EXPECT_EQ(game.IsLevelUnlocked(level), level.Base);
    for (const auto& tree : catalogue.allTalents) {
        for (const TalentBase& talent : tree) {
            EXPECT_EQ(game.IsTownUnlocked(talent), talent.Base);
            EXPECT_EQ(game.IsEnabled(talent), talent.Base);
        }
    }
    const PlayerData stored = Stored();
    EXPECT_EQ(std::ranges::count(stored.UnlockedCompanions, true), 6);
    EXPECT_EQ(std::ranges::count(stored.UnlockedHats, true), 5);
    EXPECT_EQ(stored.TalismanLevels, std::vector<int>(15, 1));
    EXPECT_EQ(stored.PrimalItemsDelivered, std::vector<bool>(5));
    EXPECT_EQ(stored.GlobalVolume, 0.5f);
    EXPECT_EQ(stored.MusicVolume, 0.5f);
    EXPECT_EQ(Message(), "");
}

TEST_F(GameState, ProgressSurvivesARestart) {
    game.Gold = 100;
    game.bracelets.talismans[TalismanNames::Smite].Level = 7;
    game.bracelets.talismans[TalismanNames::Smite].Progress = 31;
    game.PrimalItemsDelivered = {true, true, false, true, true};
    game.UnlockItem(30, catalogue.itemBases.back().ID);

    MainGameController restarted(catalogue, files);
    restarted.LoadData();
    EXPECT_EQ(restarted.Gold, 70);
    EXPECT_TRUE(restarted.IsItemUnlocked(catalogue.itemBases.back()));
    EXPECT_EQ(restarted.bracelets.talismans[TalismanNames::Smite].Level, 7);
    EXPECT_EQ(restarted.bracelets.talismans[TalismanNames::Smite].Progress, 31);
    EXPECT_FALSE(restarted.AreAllPrimalWeaponsDelivered());
    restarted.PrimalItemsDelivered[2] = true;
    EXPECT_TRUE(restarted.AreAllPrimalWeaponsDelivered());
}

TEST_F(GameState, AnOlderFileIsFilledIn) {
    Load(ReadSample("player-older.dat"));
    EXPECT_EQ(game.Gold, 2650);
    EXPECT_EQ(game.UnlockedItems.size(), catalogue.itemBases.size());
    EXPECT_EQ(game.GetPrimalWeaponsDelivered(), 0);
    EXPECT_THAT(game.TalismanLevels, Each(1));
    EXPECT_TRUE(Stored().UsedCodes.empty());
    for (const TalentBase& talent : catalogue.allTalents[TalentTypes::BOW]) {
        EXPECT_EQ(game.IsEnabled(talent), talent.Base);
    }
}

TEST_F(GameState, LoadingRegrantsEarnedRewardsAndSavesOnlyOnce) {
    PlayerData stored;
    stored.AchievementsLevelsUnlocked.assign(catalogue.achievements.size(), 99);
    stored.TalismanLevels.assign(15, 9);
    Load(nrbf::Encode(stored));
    for (const Achievement& achievement : catalogue.achievements) {
        EXPECT_TRUE(game.achievements.IsDone(achievement));
        EXPECT_TRUE(!achievement.UnlocksItem || game.IsItemUnlocked(*achievement.UnlocksItem));
        EXPECT_TRUE(!achievement.UnlocksLevel || game.IsLevelUnlocked(*achievement.UnlocksLevel));
        EXPECT_TRUE(!achievement.UnlocksCompanion || game.UnlockedCompanions[achievement.UnlocksCompanion->ID]);
    }
    EXPECT_EQ(files.writeCount, 1);
    EXPECT_THAT(Stored().TalismanLevels, Each(9));
}

TEST_F(GameState, WildValuesAreBroughtIntoRange) {
    PlayerData stored;
    stored.Gold = stored.BlacksmithLevel = stored.HatSelected = INT_MIN;
    stored.CompanionSelected = stored.ShopItemSlotsUnlocked = stored.ChoiceTalentUnlocked = INT_MAX;
    stored.GlobalVolume = NAN;
    stored.MusicVolume = 40;
    stored.UnlockedItems.assign(1000, true);
    stored.PrimalItemsDelivered.assign(9, true);
    stored.TalismanLevels = {-4, 500};
    stored.AchievementsLevelsUnlocked = {-1};
    Load(nrbf::Encode(stored));

    EXPECT_THAT((std::vector{game.Gold, game.BlacksmithLevel, game.HatSelected, game.CompanionSelected}), Each(0));
    EXPECT_EQ(game.ShopItemSlotsUnlocked, 5);
    EXPECT_EQ(game.ChoiceTalentUnlocked, catalogue.townUpgrades[IndexOf(TownUpgradeNames::Trainers)].MaxLevel);
    EXPECT_EQ(game.GlobalVolume, 0.5f);
    EXPECT_EQ(game.MusicVolume, 1.0f);
    EXPECT_EQ(game.GetNumberOfUnlockedItems(), std::ssize(catalogue.itemBases));
    EXPECT_EQ(Stored().UnlockedItems.size(), 1000U);
    EXPECT_TRUE(game.AreAllPrimalWeaponsDelivered());
    EXPECT_EQ(game.bracelets.talismans[TalismanNames::Damage].Level, 0);
    EXPECT_EQ(game.bracelets.talismans[TalismanNames::AbilityPwer].Level, 10);
    EXPECT_EQ(game.achievements.LevelOf(catalogue.achievements[0]), 0);
}

TEST_F(GameState, EveryDamagedFileIsKeptAndTheGameStartsAfresh) {
    const std::string cutShort = ReadSample("player-veteran.dat").substr(0, 1500);
    Load(cutShort);
    EXPECT_THAT(Message(), HasSubstr("player.dat.damaged-1"));
    Load(ReadSample("other-root.dat"));
    EXPECT_EQ(files.contents.at("player.dat.damaged-1"), cutShort);
    EXPECT_EQ(files.contents.at("player.dat.damaged-2"), ReadSample("other-root.dat"));
    EXPECT_EQ(Stored().Gold, 0);
}

TEST_F(GameState, AFileThatCanBeNeitherReadNorMovedIsLeftAlone) {
    const auto before = files.contents = {{"player.dat", ReadSample("player-veteran.dat")}, {"run.dat", "junk"}};
    files.failReads = files.failRenames = true;
    game.LoadData();
    EXPECT_FALSE(game.saves.LoadRun());
    EXPECT_FALSE(game.SaveData());
    EXPECT_FALSE(game.saves.SaveRun({}));
    game.saves.RemoveSavedRunFile();
    EXPECT_EQ(files.contents, before);
    EXPECT_THAT(Message(), HasSubstr("cannot be saved"));

    files.failRenames = false;
    EXPECT_TRUE(game.SaveData());
    EXPECT_EQ(files.contents.at("player.dat.damaged-1"), before.at("player.dat"));
}

TEST_F(GameState, AFailedWriteIsToldOnceAndLosesNothing) {
    game.LoadData();
    files.failWrites = true;
    game.Gold = 500;
    EXPECT_FALSE(game.SaveData());
    EXPECT_FALSE(game.SaveData());
    EXPECT_THAT(Message(), HasSubstr("could not be saved"));
    game.messages.Dismiss();
    EXPECT_EQ(Message(), "");

    files.failWrites = false;
    game.LoadData();  // back in the town
    EXPECT_EQ(Stored().Gold, 500);
}

}  // namespace
}  // namespace ninefold
