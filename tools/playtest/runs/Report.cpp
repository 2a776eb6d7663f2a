/*
 * Boils the records of many careers down to JSON figures and lines of text. The reports first
 * flatten careers into lists of pointers to runs and fights, then narrow those lists with Where
 * and reduce them with Mean and Median. Nothing is copied from the records, so the careers must
 * stay alive and unmoved while a report is made. Keys come out in the order in which they are put
 * in, because the JSON type is the ordered one.
 */
#include "playtest/runs/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace ninefold {
namespace {

using Json = nlohmann::ordered_json;
using Runs = std::vector<const RunRecord*>;
using Fights = std::vector<const FightRecord*>;

// Levels are numbered from zero, so the last number is one less than the count of bosses.
constexpr int kBosses = kLastLevel + 1;

// Keeps careers in order and the runs of each in order, which fixes the order in which Summary
// feeds its digest.
Runs RunsOf(std::span<const Career> careers) {
    Runs runs;
    for (const Career& career : careers) {
        for (const RunRecord& run : career.runs) runs.push_back(&run);
    }
    return runs;
}

template <class Record>
std::vector<const Record*> Where(const std::vector<const Record*>& all, auto test) {
    std::vector<const Record*> some;
    std::ranges::copy_if(all, std::back_inserter(some), [&](const Record* record) { return test(*record); });
    return some;
}

// Both are null for no records. The mean has two decimals.
Json Mean(const auto& records, auto value) {
    double sum = 0;
    for (const auto* record : records) sum += std::invoke(value, *record);
    // Scaled by 100 before rounding: two fights of three at 100 sum to 200, 20000 / 3 rounds to
    // 6667, and the result is 66.67.
    return records.empty() ? Json() : Json(std::round(100 * sum / static_cast<double>(records.size())) / 100);
}

// Takes the upper of the two middle values when the count is even: 3, 5, 8, 9 gives index 2, so 8.
// Values are kept as int, so a fraction would be cut off; callers round first where that matters.
Json Median(const auto& records, auto value) {
    std::vector<int> values;
    for (const auto* record : records) values.push_back(std::invoke(value, *record));
    std::ranges::sort(values);
    return values.empty() ? Json() : Json(values[values.size() / 2]);
}

Json FightFigures(const Fights& fights) {
    // Health is a share of the maximum, so going from 0.9 to 0.65 loses 25 percent. A fight that
    // ends with more health than it began counts as a negative loss and lowers the mean.
    const auto healthLost = [](const FightRecord& fight) { return 100 * (fight.healthBefore - fight.healthAfter); };
    return {
        {"fights", fights.size()},
        {"deaths", Where(fights, std::mem_fn(&FightRecord::lost)).size()},
        {"medianTurns", Median(fights, &FightRecord::heroTurns)},
        {"percentReachingFatigue", Mean(fights, [](const FightRecord& fight) { return fight.exhausted ? 100 : 0; })},
        {"meanPercentHealthLost", Mean(fights, healthLost)},
        {"medianHeroLevel", Median(fights, &FightRecord::heroLevel)}};
}

Json ByRoom(const Fights& fights) {
    Json figures = Json::object();
    for (const RoomTypes room : EnumValues<RoomTypes>) {
        const Fights some = Where(fights, [&](const FightRecord& fight) { return fight.room == room; });
        // Rooms without fights get no key, and with no fights at all the result is an empty object
        // and not null.
        if (!some.empty()) figures[std::string(NameOf(room))] = FightFigures(some);
    }
    return figures;
}

Json ByLevel(const Fights& fights, const Catalogue& catalogue) {
    Json figures;
    for (const Level& level : catalogue.AllLevels) {
        // Fights point into the catalogue, so levels are matched by address. A level that nobody
        // reached still gets its key, with an empty object.
        figures[std::string(NameOf(level.IDName))] =
            ByRoom(Where(fights, [&](const FightRecord& fight) { return fight.level == &level; }));
    }
    return figures;
}

// The sacrificial path is left out: it borrows the levels' enemies and multiplies them.
Json ByEnemy(const Fights& fights, const Catalogue& catalogue) {
    Json figures;
    for (const EnemyBase& enemy : catalogue.enemies) {
        // A fight counts once under each kind of enemy in it, however many of that kind there
        // were. Two kinds in one fight put it under both, so the counts here can add up to more
        // than the number of fights.
        const Fights some = Where(fights, [&](const FightRecord& fight) {
            return (fight.room != RoomTypes::Sacrificial || enemy.SpecialName == SpecialNames::Beast) &&
                   std::ranges::count(fight.enemies, &enemy) > 0;
        });
        if (!some.empty()) figures[enemy.Name] = FightFigures(some);
    }
    return figures;
}

Json PercentWonByWeapon(const Runs& runs) {
    Json percents;
    for (const WeaponTypes weapon : std::span(EnumValues<WeaponTypes>).first(kStartingWeapons)) {
        const Runs some = Where(runs, [&](const RunRecord& run) { return run.weapon == weapon; });
        for (int boss = 1; boss <= kBosses; ++boss) {
            // Entry N is the percentage of runs that beat at least N bosses, so the figures can
            // only fall or stay level along the list. Appending to a missing key starts an array;
            // a weapon without runs gets an array of nulls.
            percents[std::string(NameOf(weapon))].push_back(
                Mean(some, [&](const RunRecord& run) { return run.bossesBeaten >= boss ? 100 : 0; }));
        }
    }
    return percents;
}

Json MeanMaterials(const Runs& runs) {
    // Takes a pointer to the counter's member, so that one lambda serves the four materials.
    const auto mean = [&](int RunStatistics::*collected) {
        return Mean(runs, [&](const RunRecord& run) { return run.statistics.*collected; });
    };
    return {{"wood", mean(&RunStatistics::WoodCollected)},
            {"stone", mean(&RunStatistics::StoneCollected)},
            {"gems", mean(&RunStatistics::GemsCollected)},
            {"gold", mean(&RunStatistics::GoldCollected)}};
}

// A record counts as seen if its address is in the seen set of some run, so the catalogue must be
// the very object that the runs were recorded with. Kinds with nothing missing get no key.
Json NeverSeen(const Runs& runs, const Catalogue& catalogue) {
    Json missing = Json::object();
    const auto list = [&](const char* kind, const auto& records) {
        for (const auto& record : records) {
            if (std::ranges::none_of(runs, [&](const RunRecord* run) { return run->seen.contains(&record); }))
                missing[kind].push_back(record.Name);
        }
    };
    for (const auto& tree : catalogue.allTalents) list("talents", tree);
    list("items", catalogue.itemBases);
    list("items", catalogue.SpecialItems);
    list("enemies", catalogue.enemies);
    list("buffs", catalogue.buffBases);
    list("achievements", catalogue.achievements);
    for (const RoomTypes room : EnumValues<RoomTypes>) {
        if (std::ranges::none_of(runs, [&](const RunRecord* run) { return run->roomsEntered.contains(room); }))
            missing["rooms"].push_back(NameOf(room));
    }
    return missing;
}

// The hero's health on entering the first boss fight, in percent of the maximum, over the runs that got there.
Json MedianHealthAtFirstBoss(const Runs& runs) {
    std::vector<const FightRecord*> entries;
    for (const RunRecord* run : runs) {
        // Fights are stored in the order they began, so the first match is the first boss. Runs
        // without a boss fight add nothing, rather than a zero that would drag the median down.
        const auto boss = std::ranges::find(run->fights, RoomTypes::Boss, &FightRecord::room);
        if (boss != run->fights.end()) entries.push_back(&*boss);
    }
    return Median(entries,
                  [](const FightRecord& fight) { return static_cast<int>(std::round(100 * fight.healthBefore)); });
}

bool BuysAfterFirstBoss(const Career& career) {
    const auto first = std::ranges::find_if(career.runs, [](const RunRecord& run) { return run.bossesBeaten > 0; });
    // Runs and purchases share their index: if the third run is the first to beat a boss,
    // purchases[2] decides. A career that never beat one counts as not buying.
    return first != career.runs.end() && career.purchases[first - career.runs.begin()] > 0;
}

}  // namespace

std::vector<std::string> Failures(std::span<const Career> careers) {
    std::vector<std::string> lines;
    for (const Career& career : careers) {
        for (std::size_t run = 0; run < career.runs.size(); ++run) {
            if (career.runs[run].ending != RunRecord::Endings::Finished)
                lines.push_back(fmt::format("seed {}, run {}, {}", career.seed, run + 1, career.runs[run].failure));
        }
    }
    return lines;
}

Json Summary(std::span<const Career> careers, double seconds) {
    const Runs runs = RunsOf(careers);
    std::array<int, kBosses> bosses{};
    Digest digest;
    for (const RunRecord* run : runs) {
        // A run that beat three bosses adds one to each of the first three counters, so
        // bossesBeaten must not exceed kBosses.
        for (int boss = 0; boss < run->bossesBeaten; ++boss) ++bosses[boss];
        digest.Add(run->digest.Value());
    }
    return {{"runs", runs.size()},
            {"bosses", bosses},
            {"beast", std::ranges::count_if(runs, [](const RunRecord* run) { return run->statistics.BeastKilled; })},
            {"stalled", std::ranges::count(runs, RunRecord::Endings::Stalled, &RunRecord::ending)},
            {"violations", std::ranges::count(runs, RunRecord::Endings::Violation, &RunRecord::ending)},
            {"seconds", std::round(seconds * 100) / 100},
            {"digest", fmt::format("{:016x}", digest.Value())}};
}

Json TownReport(std::span<const Career> careers) {
    std::vector<const Career*> complete;
    for (const Career& career : careers) {
        if (career.runsToBuyEverything) complete.push_back(&career);
    }
    return {{"careers", careers.size()},
            {"boughtAfterFirstBoss", std::ranges::count_if(careers, BuysAfterFirstBoss)},
            {"boughtEverything", complete.size()},
            {"medianRunsToBuyEverything",
             Median(complete, [](const Career& career) { return career.runsToBuyEverything.value_or(0); })}};
}

Json BalanceReport(std::span<const Career> careers, const Catalogue& catalogue) {
    const Runs runs = RunsOf(careers);
    Fights fights;
    for (const RunRecord* run : runs) {
        for (const FightRecord& fight : run->fights) fights.push_back(&fight);
    }
    return {{"percentBeatingEachBoss", PercentWonByWeapon(runs)},
            {"medianPercentHealthAtFirstBoss", MedianHealthAtFirstBoss(runs)},
            {"rooms", ByRoom(fights)},
            {"levels", ByLevel(fights, catalogue)},
            {"enemies", ByEnemy(fights, catalogue)},
            {"meanMaterials", MeanMaterials(runs)},
            {"neverSeen", NeverSeen(runs, catalogue)}};
}

}  // namespace ninefold
