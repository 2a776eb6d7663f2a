/*
 * Carries the hero's stats, health, mana and skill progress between a Player and a JSON text. The
 * table kSavedStats drives it: an entry's position is the index of its value in stats, its name is
 * the key in the text, and its pointer is the stat to restore. Of collects the values, ToJson and
 * FromJson convert them, and RestoreBaseValues puts the stats back into a player.
 */
#include "run/snapshot/SavedPlayerData.h"

#include "combat/Player.h"
#include "run/snapshot/JsonReader.h"
#include "run/snapshot/JsonWriter.h"

namespace ninefold {
namespace {

// What Of records for a stat: nothing, so that the entry keeps its initial value, or the base with
// permanent gains, or the result of Value().
enum class Written { Zero, BaseValue, Value };

struct SavedStat {
    std::string_view name;
    UnitStat Player::*stat;  // null for one that is stored but never restored
    Written written = Written::Zero;
};

// The key may differ from the member, as with "Thorns" and BaseThorns. Since positions match the
// stats array, inserting or moving an entry also moves its value, but saved texts are still read
// correctly because they go by name.
constexpr std::array<SavedStat, SavedPlayerData::kStatCount> kSavedStats = {{
    {"Strength", &Player::Strength, Written::BaseValue},
    {"Dexterity", &Player::Dexterity, Written::BaseValue},
    {"Intellect", &Player::Intellect, Written::BaseValue},
    {"BonusDamage", &Player::BonusDamage},
    {"BaseArmor", &Player::BaseArmor},
    {"BaseMaxHealth", &Player::BaseMaxHealth, Written::BaseValue},
    {"BaseMaxMana", &Player::BaseMaxMana, Written::BaseValue},
    {"BaseCriticalChance", &Player::BaseCriticalChance},
    {"BaseCriticalDamage", &Player::BaseCriticalDamage, Written::BaseValue},
    {"Thorns", &Player::BaseThorns},
    {"BaseAbilityPower", &Player::BaseAbilityPower},
    {"BaseExtraTurnChance", &Player::BaseExtraTurnChance},
    {"BaseDodgeChance", &Player::BaseDodgeChance},
    {"Swords", &Player::Swords, Written::Value},
    {"Bows", &Player::Bows, Written::Value},
    {"EleMagic", &Player::EleMagic, Written::Value},
    {"HolyMagic", &Player::HolyMagic, Written::Value},
    {"DarkMagic", &Player::DarkMagic, Written::Value},
    {"Polearms", &Player::Polearms, Written::Value},
    {"Daggers", &Player::Daggers, Written::Value},
    {"Level", &Player::Level, Written::BaseValue},
    {"LifeSteal", &Player::LifeSteal},
    {"BaseHealthRegen", &Player::BaseHealthRegen, Written::BaseValue},
    {"BaseManaRegen", &Player::BaseManaRegen, Written::BaseValue},
    {"PhysicalDamage", &Player::PhysicalDamage},
    {"FireDamage", &Player::FireDamage},
    {"IceDamage", &Player::IceDamage},
    {"PoisonDamage", &Player::PoisonDamage},
    {"ShadowDamage", &Player::ShadowDamage},
    {"HolyDamage", &Player::HolyDamage},
    {"PiercingDamage", &Player::PiercingDamage},
    {"BaseHealingPower", &Player::BaseHealingPower},
    {"PhysicalResistBase", &Player::PhysicalResistBase},
    {"FireResistBase", &Player::FireResistBase},
    {"IceResistBase", &Player::IceResistBase},
    {"PoisonResistBase", &Player::PoisonResistBase},
    {"ShadowResistBase", &Player::ShadowResistBase},
    {"HolyResistBase", &Player::HolyResistBase},
    {"PiercingResistBase", &Player::PiercingResistBase},
    {"CooldownReduction", &Player::CooldownReductionBase},
    {"ManaCostReduction", &Player::ManaCostReduction},
    {"HealthPerKill", nullptr},
    {"ManaPerKill", nullptr},
}};

// Puts health and mana between BaseManaRegen, at index 23, and PhysicalDamage, at index 24. An
// entry added before that point calls for a higher number here to keep the place.
constexpr std::size_t kStatsBeforeHealth = 24;
// The highest value FromJson accepts for a single stat; larger ones are cut to it.
constexpr float kLargestBaseValue = 100000;

// Indexed by skill, so the order must follow the enumerators of SkillType. Each name also serves
// with "Max" added, as in levelProg and levelProgMax.
constexpr EnumArray<SkillType, std::string_view> kTrackNames{
    {"levelProg", "strProg", "dexProg", "intProg", "swordsProg", "bowsProg", "eleMagicProg", "lightMagicProg",
     "darkMagicProg", "polearmsProg", "daggersProg"}};

}  // namespace

template <>
struct StoredForm<SavedPlayerData> {
    static void VisitMembers(auto& data, auto& visit) {
        for (std::size_t i = 0; i < kSavedStats.size(); ++i) {
            if (i == kStatsBeforeHealth) {
                visit("CurrentHealth", data.CurrentHealth);
                visit("CurrentMana", data.CurrentMana);
            }
            visit(kSavedStats[i].name, data.stats[i]);
        }
        for (const SkillType skill : EnumValues<SkillType>) visit(kTrackNames[skill], data.tracks[skill].Prog);
        // A second pass, so that in the text all progress values come before all the maximums.
        for (const SkillType skill : EnumValues<SkillType>)
            visit(std::string(kTrackNames[skill]) + "Max", data.tracks[skill].ProgMax);
        visit("currentClass", data.currentClass);
    }
};

SavedPlayerData SavedPlayerData::Of(const Player& player, const SkillsController& skills) {
    SavedPlayerData data{.CurrentHealth = player.CurrentHealth(),
                         .CurrentMana = player.CurrentMana(),
                         .tracks = skills.Tracks(),
                         .currentClass = skills.CurrentClass()};
    for (std::size_t i = 0; i < kSavedStats.size(); ++i) {
        const SavedStat& saved = kSavedStats[i];
        // Permanent gains are folded into the base, because restoring sets nothing but base values
        // and they would otherwise be lost.
        if (saved.written == Written::BaseValue) data.stats[i] = player.BaseWithPermanentGains(player.*saved.stat);
        // What was the stat's value when saved becomes its base value when restored.
        if (saved.written == Written::Value) data.stats[i] = (player.*saved.stat).Value();
    }
    return data;
}

std::optional<SavedPlayerData> SavedPlayerData::FromJson(const std::string& json) {
    auto data = JsonReader::Read<SavedPlayerData>(json);
    if (!data) return std::nullopt;
    // A negative stat becomes 0 and one of 250000 becomes 100000.
    for (float& stat : data->stats) stat = std::clamp(stat, 0.0f, kLargestBaseValue);
    // A track of -3 out of 0 becomes 0 out of 1, so the maximum is above zero. Progress has no
    // upper limit here and may exceed the maximum.
    for (SkillTrack& track : data->tracks) track = {std::max(track.Prog, 0), std::max(track.ProgMax, 1)};
    // Only a living hero is ever saved.
    data->CurrentHealth = std::max(data->CurrentHealth, 1);
    return data;
}

std::string SavedPlayerData::ToJson() const {
    return JsonWriter::Write(*this);
}

// Sets base values only. Current health, current mana, the skill tracks and the class are not
// applied here.
void SavedPlayerData::RestoreBaseValues(Player& player) const {
    for (std::size_t i = 0; i < kSavedStats.size(); ++i) {
        // Entries with a null pointer have a value in the text but no stat to put it in.
        if (kSavedStats[i].stat) (player.*kSavedStats[i].stat).SetBaseValue(stats[i]);
    }
    // FromJson lets a stat be 0, and so does a missing key that leaves a 0 behind. Maximum health
    // is therefore raised to at least 1, after the loop has set it.
    player.BaseMaxHealth.SetBaseValue(std::max(player.BaseMaxHealth.BaseValue(), 1.0f));
}

}  // namespace ninefold
