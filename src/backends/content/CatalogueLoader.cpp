/*
 * Builds the Catalogue from a content folder, one JSON file after another. Files go through
 * LoadList or LoadObject, which parse and decode them inside ReadAt, together with the file's name
 * for error messages. Plain lists come first; the files that refer to other entries by name
 * follow, since those names are turned into pointers at once.
 */
#include "backends/content/CatalogueLoader.h"

#include <fstream>
#include <sstream>

#include "backends/content/RecordFields.h"

namespace ninefold {
namespace {

namespace fs = std::filesystem;

// In the order of TalentTypes, which indexes it.
constexpr EnumArray<TalentTypes, std::string_view> kTreeFiles{
    {"sword.json", "bow.json", "elemental.json", "dark.json", "dagger.json", "polearm.json", "holy.json"}};

ContentJson Parse(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError("cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return ContentJson::parse(text.view());
    } catch (const ContentJson::exception& error) {
        // Gives callers one kind of exception, whether the file is missing or its JSON is broken.
        throw ContentError(error.what());
    }
}

// `context` is passed on to the decoding: levels and achievements bring the catalogue in which
// their names are looked up.
template <class Entry, class... Context>
void LoadList(const fs::path& file, std::vector<Entry>& entries, const Context&... context) {
    ReadAt([&] { return file.string(); }, [&] { DecodeRecords(Parse(file), entries, context...); });
}

void LoadObject(const fs::path& file, Catalogue& catalogue, void (*readFields)(RecordReader&, Catalogue&)) {
    const auto load = [&] {
        const ContentJson object = Parse(file);
        RecordReader read(object);
        readFields(read, catalogue);
        read.Finish();
    };
    ReadAt([&] { return file.string(); }, load);
}

void ReadHero(RecordReader& read, Catalogue& catalogue) {
    read("levelProgMax", catalogue.levelProgMax);
}

void LoadTalents(const fs::path& folder, Catalogue& catalogue) {
    for (const TalentTypes tree : EnumValues<TalentTypes>) {
        LoadList(folder / kTreeFiles[tree], catalogue.allTalents[tree]);
        // The records do not state their tree; the file they are in decides it.
        for (TalentBase& talent : catalogue.allTalents[tree]) talent.talentType = tree;
    }
}

// Goes by the start of the enum's name, not by the displayed Name: "Bless..." is a blessing,
// "Curse..." a curse, and the rest are special effects.
std::vector<RunEffect>& ListOf(const RunEffect& effect, Catalogue& catalogue) {
    const std::string_view name = NameOf(effect.EffectName);
    if (name.starts_with("Bless")) return catalogue.blessings;
    return name.starts_with("Curse") ? catalogue.curses : catalogue.SpecialEffects;
}

void LoadRunEffects(const fs::path& file, Catalogue& catalogue) {
    std::vector<RunEffect> effects;
    LoadList(file, effects);
    for (const RunEffect& effect : effects) ListOf(effect, catalogue).push_back(effect);
}

}  // namespace

Catalogue LoadCatalogue(const fs::path& folder) {
    Catalogue catalogue;
    LoadList(folder / "items.json", catalogue.itemBases);
    LoadList(folder / "primal_items.json", catalogue.SpecialItems);
    LoadTalents(folder / "talents", catalogue);
    LoadList(folder / "buffs.json", catalogue.buffBases);
    LoadList(folder / "enemies.json", catalogue.enemies);
    LoadRunEffects(folder / "run_effects.json", catalogue);
    LoadList(folder / "talismans.json", catalogue.talismans);
    LoadList(folder / "shrines.json", catalogue.BaseShrines);
    LoadList(folder / "companions.json", catalogue.companions);
    LoadList(folder / "hats.json", catalogue.hats);
    LoadList(folder / "town_upgrades.json", catalogue.townUpgrades);
    LoadObject(folder / "hero.json", catalogue, ReadHero);

    // These point into the lists above, which must not grow from here on.
    LoadObject(folder / "enemy_roles.json", catalogue, ReadEnemyRoles);
    // Before the achievements, which may point to a level.
    LoadList(folder / "levels.json", catalogue.AllLevels, catalogue);
    LoadList(folder / "achievements.json", catalogue.achievements, catalogue);
    // Moving a vector keeps its elements where they are, so pointers into it stay good; copied
    // lists would have elements at new addresses.
    return catalogue;
}

}  // namespace ninefold
