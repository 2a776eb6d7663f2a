/*
 * Loads a temporary copy of the shipped content after replacing some of its JSON files, and checks
 * what the loader makes of it. The fixture creates a folder for each test and deletes it
 * afterwards, so no change reaches the shipped files or another test. Good content is examined in
 * the catalogue that comes back, and for bad content the message of the error is compared. A
 * replaced file stays as it is until Restore copies the shipped one over it.
 */
#include "backends/content/CatalogueLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped content in which a test replaces files.
class CatalogueLoaderTest : public testing::Test {
protected:
    CatalogueLoaderTest() {
        // mkdtemp writes the folder's real name over the six X characters, so it needs a string it
        // can change.
        std::string name = testing::TempDir() + "ninefold-content-XXXXXX";
        folder_ = mkdtemp(name.data());
        Restore();
    }
    ~CatalogueLoaderTest() override { fs::remove_all(folder_); }

    // Brings back files that were changed or removed, but does not delete ones a test has added
    // under new names.
    void Restore() {
        fs::copy(ShippedContentFolder(), folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // The stream is a temporary, so the file is written out and closed by the end of the
    // statement, before a load can read it.
    void Write(const char* file, const char* text) { std::ofstream(folder_ / file) << text; }

    // Gives "none" when loading succeeds, which matches no expected complaint. Exceptions other
    // than ContentError pass through and fail the test.
    std::string Complaint() {
        try {
            LoadCatalogue(folder_);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "none";
    }

    fs::path folder_;
};

TEST_F(CatalogueLoaderTest, TreeAndIdComeFromThePlaceAndMissingMembersKeepTheirDefaults) {
    // The text names neither a tree nor an ID, so DAGGER can come only from the file's name and 1
    // only from the second place in the list.
    Write("talents/dagger.json", R"([{}, {"talentName": "ambush", "APScalling": 0.5, "PrimaryValues": [1, -2, 3]}])");
    const Catalogue catalogue = LoadCatalogue(folder_);
    const TalentBase* talent = catalogue.FindTalent(TalentNames::ambush);
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->talentType, TalentTypes::DAGGER);
    EXPECT_EQ(talent->ID, 1);
    EXPECT_EQ(talent->APScalling, 0.5f);
    EXPECT_EQ(talent->PrimaryValues, (std::vector{1, -2, 3}));
    EXPECT_EQ(talent->Value1Attr, DamageAttributes::None);
}

TEST_F(CatalogueLoaderTest, ReferencesPointAtTheNamedRecordsAlsoAfterAMove) {
    Write("companions.json", R"([null, {"Name": "Ash"}, {"Name": "Bo"}])");
    Write("achievements.json", R"([{"UnlocksCompanion": "Bo", "UnlocksLevel": "Castle"}])");
    Catalogue catalogue;
    // Assigning moves the loaded catalogue into an existing one, and the references must then lead
    // to records in that one, not in the temporary.
    catalogue = LoadCatalogue(folder_);
    const Achievement& achievement = catalogue.achievements.at(0);
    EXPECT_FALSE(catalogue.companions[0].has_value());
    EXPECT_EQ(achievement.UnlocksCompanion, &catalogue.companions.at(2).value());
    EXPECT_EQ(achievement.UnlocksCompanion->ID, 2);
    EXPECT_EQ(achievement.UnlocksLevel->IDName, IDNames::Castle);
    EXPECT_EQ(achievement.UnlocksItem, nullptr);
}

TEST_F(CatalogueLoaderTest, AMistakeIsReportedWithItsFileEntryAndField) {
    // The value 4294967300 is a whole number but lies 4 above 2^32, so a field of 32 bits would
    // hold 4 if it were merely cut off.
    const struct {
        const char* file;
        const char* text;
        const char* complaint;
    } cases[] = {
        {"shrines.json", "[{}\n{}]", "shrines.json: [json.exception.parse_error.101] parse error at line 2"},
        {"shrines.json", "{}", "shrines.json: expected a list, found an object"},
        {"shrines.json", "[null]", "shrines.json: entry 0: expected an object, found null"},
        {"shrines.json", R"([{}, {"Name": "Well", "Ikon": "x"}])", "shrines.json: entry 1 (Well): Ikon: no such field"},
        {"shrines.json", R"([{"Type": "Luck"}])", R"(entry 0: Type: "Luck" is not one of Healing, Coins)"},
        {"shrines.json", R"([{"ID": 0}, {"ID": 2}])", "entry 1: ID: expected the entry's position, found 2"},
        {"shrines.json", R"([{"Type": 1}])", "entry 0: Type: expected a name, found 1"},
        {"buffs.json", R"([{"ValuePerLevel": [1, 2.5]}])",
         "ValuePerLevel: entry 1: expected a whole number, found 2.5"},
        {"buffs.json", R"([{"Negative": 1}])", "Negative: expected true or false"},
        {"hero.json", R"({"levelProgMax": 4294967300})", "hero.json: levelProgMax: expected a whole number"},
        {"town_upgrades.json", R"([{"ResourcesBaseAmounts": [1]}])", "ResourcesBaseAmounts: expected a pair"},
        {"enemies.json", R"([{"Resists": {"Water": 5}}])", "enemies.json: entry 0: Resists: Water: no such field"},
        {"enemies.json", R"([{"talents": [{"Name": 3}]}])", "entry 0: talents: entry 0: Name: expected a text"},
        {"levels.json", R"([{"Enemies": ["Nobody"]}])", R"(entry 0: Enemies: entry 0: nothing is named "Nobody")"},
    };
    for (const auto& c : cases) {
        Write(c.file, c.text);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, c.complaint, Complaint());
        Restore();
    }
    fs::remove(folder_ / "hats.json");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "hats.json: cannot be opened", Complaint());
}

}  // namespace
}  // namespace ninefold
