#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/MemoryFiles.h"
#include "state/services/PlainText.h"
#include "support/FakeOnline.h"
#include "support/SampleHero.h"

namespace ninefold {
namespace {

using nlohmann::json;

class OnlineServicesTest : public testing::Test {
protected:
    // The request that a death sends, if any.
    std::optional<HttpRequest> Die(int score) {
        fake.http.sent.clear();
        online.AddScore(hero, Classes::Rogue, score);
        return fake.http.sent.empty() ? std::nullopt : std::optional(fake.http.sent.front());
    }

    json PostedData() {
        online.Update(1s);
        return json::parse(Die(50).value().body)["data"];
    }

    MemoryFiles files;
    MainGameController game{ShippedCatalogue(), files};
    FakeOnline fake{game};
    OnlineServices& online = fake.services;
    GameServices& signIn = online.gameServices;
    SampleHero hero;
};

TEST_F(OnlineServicesTest, PostsFromFiftyPointsToTheBoardOfTheMode) {
    EXPECT_FALSE(Die(50)) << "not signed in yet";
    online.Update(200ms);
    EXPECT_FALSE(Die(49));
    EXPECT_EQ(Die(50).value().url, "/boards/normalV2/entries");
    game.currentPlayMode = PlayModes::Daily;
    EXPECT_EQ(Die(50).value().url, "/boards/daily/entries");
}

TEST_F(OnlineServicesTest, SigningOutStopsPostsEvenWithASignInUnderWay) {
    online.Update(1s);
    signIn.ConnectToGameServices();
    EXPECT_FALSE(signIn.IsUserAuthenticated());
    EXPECT_FALSE(Die(99));

    fake.http.server = [this, answer = fake.http.server](const HttpRequest& request) {
        signIn.DisconnectFromGameServices();
        return answer(request);
    };
    signIn.ConnectToGameServices();
    online.Update(1s);
    EXPECT_EQ(signIn.State(), SignInStates::SignedOut);
    EXPECT_FALSE(Die(99));
}

TEST_F(OnlineServicesTest, ANonsensicalSessionSignsNobodyIn) {
    for (const char* reply : {"<html>", "[]", R"({"token":7,"user_id":"me"})",
                              R"({"token":"a\r\nX: y","user_id":"me"})", R"({"token":"t","user_id":"../top"})"}) {
        fake.replies["/sessions"] = reply;
        online.Update(1s);
        EXPECT_EQ(signIn.State(), SignInStates::Offline) << reply;
        EXPECT_FALSE(Die(99));
        signIn.DisconnectFromGameServices();
        signIn.ConnectToGameServices();
    }
}

TEST_F(OnlineServicesTest, WritesTheStoredFormat) {
    online.Update(1s);
    hero.worn[EquipmentSlots::Armor] = nullptr;
    hero.talents.activeTalentList = {};
    hero.talents.passiveTalentList = {
        &hero.talents.GetTalentWithName(game.catalogue.allTalents[TalentTypes::ELEM_MAGIC][4].talentName)};
    game.UnlockedItems.assign(game.UnlockedItems.size(), false);
    std::fill_n(game.UnlockedItems.begin(), 50, true);
    game.UnlockedCompanions[3] = true;
    game.CompanionSelected = 3;
    EXPECT_EQ(Die(77).value().body,
              R"({"score":77,"data":{"playerClass":18,"items":{"mainHandItem":{"id":4,"upgrade_level":2,)"
              R"("base_enchs":{},"enchs":{"0":{"0":"3"},"1":{"1":"2"}},"spec_t":1,"aug":"0"},"offHandItem":{},)"
              R"("armorItem":{},"neckItem":{},"ringItem":{"id":3,"upgrade_level":0,"base_enchs":{},"enchs":{},)"
              R"("spec_t":3,"aug":""}},"comp":3,"t":2,"h":0,"active_talents":{},"passive_talents":{"0":"2/4"}}})");
}

TEST_F(OnlineServicesTest, ReadsItsOwnEntryBackAlsoWithMapsAsLists) {
    json data = PostedData();
    ExpectSameGear(ReadScoreData(data, game.catalogue), hero);
    data["items"]["mainHandItem"]["enchs"] = json::parse(R"([["3"], {"1": 2}])");
    data["items"]["mainHandItem"]["id"] = "4";
    ExpectSameGear(ReadScoreData(data, game.catalogue), hero);
}

TEST_F(OnlineServicesTest, LeavesOutWhatDoesNotFitTheCatalogue) {
    const json good = PostedData();
    const auto withOne = [&](const char* pointer, const json& value) {
        json data = good;
        data[json::json_pointer(pointer)] = value;
        return ReadScoreData(data, game.catalogue);
    };
    for (const json& bad :
         json::parse(R"([-1, 5000, 4294967297, 18446744073709551615, 1.5, "x", null, [], {"a": 1}])")) {
        SCOPED_TRACE(bad.dump());
        EXPECT_FALSE(withOne("/playerClass", bad).playerClass);
        EXPECT_FALSE(withOne("/comp", bad).companion);
        EXPECT_FALSE(withOne("/h", bad).hat);
        EXPECT_EQ(withOne("/t", bad).braceletLevel, 0);
        EXPECT_FALSE(withOne("/items", bad).items.MainHand());
        EXPECT_FALSE(withOne("/items/mainHandItem/id", bad).items.MainHand());
        EXPECT_FALSE(withOne("/items/mainHandItem/upgrade_level", bad).items.MainHand());
        EXPECT_FALSE(withOne("/items/mainHandItem/aug", bad).items.MainHand()->Augmentation);
        EXPECT_EQ(withOne("/items/mainHandItem/spec_t", bad).items.MainHand()->SpecialType, SpecialItemTypes::None);
        EXPECT_EQ(withOne("/items/mainHandItem/enchs/0", bad).items.MainHand()->Enchantments.size(), 1U);
        EXPECT_EQ(withOne("/items/mainHandItem/enchs/0/0", bad).items.MainHand()->Enchantments.size(), 1U);
        EXPECT_TRUE(withOne("/active_talents", bad).activeTalents.empty());
    }
    EXPECT_FALSE(withOne("/items/armorItem/id", 0).items.Armor()) << "a sword is no armour";
    const json many(std::vector<json>(500, {{"4", "1"}}));
    EXPECT_LE(withOne("/items/armorItem/enchs", many).items.Armor()->Enchantments.size(), 6U);
    const json active = good["active_talents"]["0"];
    const json talents = {"7/0", "0/99", "-1/0", "0/", "0", active, active, good["passive_talents"]["0"]};
    EXPECT_EQ(withOne("/active_talents", talents).activeTalents.size(), 1U);
}

TEST(PlainNameTest, IsOneShortLine) {
    EXPECT_EQ(PlainName("A\nB"), "AB");
    EXPECT_EQ(PlainName(std::string("a\xE2\x80\xAE") + '\0' + "b"), "ab");
    EXPECT_EQ(PlainName(" \t "), "Nameless");
    EXPECT_EQ(PlainName(std::string(19, 'a') + "øø"), std::string(19, 'a') + "ø");
}

TEST_F(OnlineServicesTest, PassesOnOnlyARealNetworkTime) {
    std::vector<DateTime> received;
    const Connection listening = game.OnNewCurrentDateTime.Connect([&](DateTime now) { received.push_back(now); });
    for (const char* time : {"7", R"("on 2026-12-26T14:03")", R"("2026-02-30T14:03")", R"("2026-12-26T24:00")",
                             R"("2026-12-26")", R"("0000-01-01T00:00")", R"("2026-12-26T14:03:59-05:00")"}) {
        fake.replies["/time"] = fmt::format(R"({{"currentDateTime":{}}})", time);
        online.GetRealDateTimeFromAPI();
        online.Update(1s);
    }
    EXPECT_THAT(received, testing::ElementsAre(DateTime::At(std::chrono::year{2026} / 12 / 26, 14h + 3min)));
}

TEST_F(OnlineServicesTest, ReportsTheEndOfARunAndExceptions) {
    hero.worn = {};
    hero.worn[EquipmentSlots::MainHand] = std::make_shared<Item>(Item{.name = "Iron Sword"});
    hero.talents.activeTalentList = {&hero.talents.GetTalentWithName(TalentNames::heavy_strike)};
    hero.talents.passiveTalentList = {};
    online.analytics.RegisterGameOver(hero);
    online.analytics.ReportException(std::string(90, 'a') + std::string(29, '0') + std::string(31, 'b'));

    const std::vector<AnalyticsEvent> expected = {
        {"game_over", {{"main_hand", "iron_sword"}, {"armor", ""}, {"necklace", ""}, {"ring", ""}, {"offhand", ""}}},
        {"game_over_active_talents", {{"heavy_strike", 1}}},
        {"game_over_passive_talents", {}},
        {"exception", {{"stack_trace", std::string(90, 'a') + std::string(9, 'b')}}}};
    EXPECT_EQ(fake.events, expected);
}

}  // namespace
}  // namespace ninefold
