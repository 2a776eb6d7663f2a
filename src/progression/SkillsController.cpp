/*
 * Turns attacks and casts into progress on the skill tracks, and full tracks into higher player
 * stats. Progress is added first and the thresholds are checked afterwards, in one pass over all
 * tracks. A track that levels up raises its stat, may change the hero's class, and in the case of
 * the level also queues a talent choice in the level-up window. The tables here say which stat a
 * track raises, where it starts and what each weapon adds.
 */
#include "progression/SkillsController.h"

#include <algorithm>
#include <optional>

#include "combat/CombatController.h"
#include "combat/Player.h"
#include "model/Numbers.h"
#include "model/RunStatistics.h"
#include "model/Text.h"
#include "progression/HeroClass.h"
#include "progression/LevelUpWindow.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

// A track without a pop-up emits no Gained event when it levels up, only the log line.
struct TrackRules {
    std::string_view name;
    UnitStat Player::*stat;
    int firstThreshold = 0;
    std::optional<NotificationTypes> popUp = std::nullopt;
};

constexpr EnumArray<SkillType, TrackRules> kTracks{{{
    {"Level", &Player::Level},  // its first threshold is in the catalogue
    {"Strength", &Player::Strength, 100, NotificationTypes::Str},
    {"Dexterity", &Player::Dexterity, 100, NotificationTypes::Dex},
    {"Intellect", &Player::Intellect, 100, NotificationTypes::Int},
    {"Swords", &Player::Swords, 12},
    {"Bows", &Player::Bows, 12},
    {"Elemental magic", &Player::EleMagic, 12},
    {"Light magic", &Player::HolyMagic, 12},
    {"Dark Magic", &Player::DarkMagic, 12},
    {"Polearms", &Player::Polearms, 12},
    {"Daggers", &Player::Daggers, 12},
}}};

// What one attack with each kind of weapon adds to each track but the level.
constexpr EnumArray<WeaponTypes, EnumArray<SkillType, int>> kAttackGains{{{
    // clang-format off
    //   Str Dex Int Swd Bow Ele Hol Drk Pol Dag
    {{0, 4,  3,  1,  2,  0,  0,  0,  0,  0,  0}},  // Sword
    {{0, 2,  4,  2,  0,  2,  0,  0,  0,  0,  0}},  // Bow
    {{0, 1,  2,  5,  0,  0,  2,  2,  2,  0,  0}},  // Staff
    {{0, 2,  5,  1,  0,  0,  0,  0,  0,  0,  2}},  // Dagger
    {{0, 3,  3,  2,  0,  0,  0,  0,  0,  4,  0}},  // Polearm
    // clang-format on
}}};

// Amounts from here on are dropped whole, not cut down: 999 counts, 1000 adds nothing.
constexpr int kTooMuchXP = 1000;

int LevelProgressPerAttack(WeaponSpeed speed) {
    switch (speed) {
        case WeaponSpeed::Slow: return 7;
        case WeaponSpeed::Normal: return 5;
        case WeaponSpeed::Fast: return 3;
    }
    return 4;
}

}  // namespace

std::string_view SkillName(SkillType skill) {
    return kTracks[skill].name;
}

SkillsController::SkillsController(const RunContext& run, LevelUpWindow& levelUpWindow)
    : run_(run), levelUpWindow_(levelUpWindow) {
    for (const SkillType skill : EnumValues<SkillType>) tracks_[skill].ProgMax = kTracks[skill].firstThreshold;
    // Replaces the 0 that the loop took from the table. A threshold of 0 would be met at every
    // check and would never grow.
    tracks_[SkillType::Level].ProgMax = run.game.catalogue.levelProgMax;
}

void SkillsController::UpgradeSkill(WeaponTypes weaponType, WeaponSpeed weaponSpeed) {
    for (const SkillType skill : EnumValues<SkillType>) AddProgress(skill, kAttackGains[weaponType][skill]);
    // Comes last because it also runs the threshold check, which then sees the weapon's gains too.
    // The level column of the gains table is 0, so the level advances only here.
    AddLevelProgress(LevelProgressPerAttack(weaponSpeed));
}

void SkillsController::AddXP(int amount) {
    if (amount > 0 && amount < kTooMuchXP) AddLevelProgress(amount);
}

void SkillsController::UpdateSkillProg(SkillType skillType, int amount) {
    // Relies on the order of SkillType: the level and the three attributes come before Swords and
    // take no progress this way. The check below runs for them all the same.
    if (skillType >= SkillType::Swords) AddProgress(skillType, amount);
    CheckSkillLevels();
}

int SkillsController::SkillLevel(SkillType skill) const {
    return Truncate((run_.player.*kTracks[skill].stat).Value());
}

std::string SkillsController::ClassLabel() const {
    return ShownName(DeriveClass(GetTreeSkills(run_.player)));
}

void SkillsController::Restore(const SkillTracks& tracks, Classes currentClass) {
    // A threshold never falls below its first value.
    for (const SkillType skill : EnumValues<SkillType>) {
        // The floor is the threshold now in force, which is the first one only on a controller
        // that has not levelled yet. A saved Strength threshold of 0 then becomes 100, and
        // negative progress becomes 0. No level is gained here, so a full track waits for the next
        // check.
        tracks_[skill] = {std::max(tracks[skill].Prog, 0), std::max(tracks[skill].ProgMax, tracks_[skill].ProgMax)};
    }
    currentClass_ = currentClass;
}

void SkillsController::AddProgress(SkillType skill, int amount) {
    tracks_[skill].Prog = SaturatingAdd(tracks_[skill].Prog, amount);
}

void SkillsController::AddLevelProgress(int amount) {
    // The factor is the run's CurrentLevel, not the hero's level: a normal-speed attack worth 5 at
    // CurrentLevel 2 adds 5 * 3 = 15.
    AddProgress(SkillType::Level, amount * (run_.statistics.CurrentLevel + 1));
    CheckSkillLevels();
}

// A track deliberately gains at most one level per check; its surplus waits for the next.
void SkillsController::CheckSkillLevels() {
    for (const SkillType skill : EnumValues<SkillType>) {
        if (tracks_[skill].Prog >= tracks_[skill].ProgMax) LevelUpSkill(skill);
    }
}

// Strength at 130 of 100 keeps 30 and next needs 150, as thresholds grow by half. The level's grow
// by a quarter, from 100 to 125. The old threshold has to be subtracted before it is raised.
void SkillsController::LevelUpSkill(SkillType skill) {
    const TrackRules& rules = kTracks[skill];
    SkillTrack& track = tracks_[skill];
    track.Prog -= track.ProgMax;
    track.ProgMax = SaturatingAdd(track.ProgMax, track.ProgMax / (skill == SkillType::Level ? 4 : 2));
    run_.combat.logs.AddNewLog(Colored(LogsController::skillColor, rules.name) + " increased!");
    (run_.player.*rules.stat).UpdateBaseValue(1);

    // The stat is already raised, so the window gets the new level. The class is still the one
    // held before this level-up, since it is derived anew only below.
    if (skill == SkillType::Level) levelUpWindow_.LevelupPlayer(SkillLevel(skill), currentClass_);
    const Classes derived = DeriveClass(GetTreeSkills(run_.player));
    // Adventurer is not stored, so a hero whose skills become even keeps the earlier class.
    if (derived != Classes::Adventurer) currentClass_ = derived;
    if (rules.popUp) run_.game.events.Gained.Emit(*rules.popUp, 1);
}

}  // namespace ninefold
