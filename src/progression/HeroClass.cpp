/*
 * Derives the hero's class from the talent tree skills, and finds the trees of a given class. Both
 * directions read the same table. The skills are ranked, the leading one or two trees are picked
 * by their distance to the others, and the table names the class for them.
 */
#include "progression/HeroClass.h"

#include <algorithm>
#include <array>

#include "combat/Player.h"
#include "model/Numbers.h"

namespace ninefold {
namespace {

using enum TalentTypes;

struct ClassTrees {
    Classes heroClass;
    std::array<TalentTypes, 2> trees;  // the same tree twice for a class of one
};

// Holds each of the seven trees alone and each of their 21 pairs, 28 rows in all, so the lookup in
// DeriveClass always finds one. Removing a row would break that.
constexpr ClassTrees kClasses[] = {
    {Classes::Warrior, {SWORD, SWORD}},
    {Classes::Ranger, {SWORD, BOW}},
    {Classes::Battle_Mage, {SWORD, ELEM_MAGIC}},
    {Classes::Guardian, {SWORD, POLEARM}},
    {Classes::Assassin, {SWORD, DAGGER}},
    {Classes::Templar, {HOLY_MAGIC, POLEARM}},
    {Classes::Death_Knight, {SWORD, DARK_MAGIC}},
    {Classes::Archer, {BOW, BOW}},
    {Classes::Spellhunter, {BOW, ELEM_MAGIC}},
    {Classes::Warden, {BOW, POLEARM}},
    {Classes::Mage, {ELEM_MAGIC, ELEM_MAGIC}},
    {Classes::Soulbow, {BOW, DARK_MAGIC}},
    {Classes::Conjurer, {DARK_MAGIC, ELEM_MAGIC}},
    {Classes::Warlock, {DARK_MAGIC, DARK_MAGIC}},
    {Classes::Scout, {BOW, DAGGER}},
    {Classes::Shadow_caster, {ELEM_MAGIC, DAGGER}},
    {Classes::Shadowmancer, {DARK_MAGIC, DAGGER}},
    {Classes::Rogue, {DAGGER, DAGGER}},
    {Classes::Juggernaut, {POLEARM, ELEM_MAGIC}},
    {Classes::warlord, {POLEARM, POLEARM}},
    {Classes::Shadow_guardian, {POLEARM, DAGGER}},
    {Classes::Spellbinder, {DARK_MAGIC, POLEARM}},
    {Classes::Priest, {HOLY_MAGIC, HOLY_MAGIC}},
    {Classes::Paladin, {SWORD, HOLY_MAGIC}},
    {Classes::Protector, {BOW, HOLY_MAGIC}},
    {Classes::Acolyte, {ELEM_MAGIC, HOLY_MAGIC}},
    {Classes::Disciple, {DAGGER, HOLY_MAGIC}},
    {Classes::Shaman, {DARK_MAGIC, HOLY_MAGIC}},
};

// Among equal skills the earlier one leads.
constexpr std::array kPrecedence = {ELEM_MAGIC, DARK_MAGIC, HOLY_MAGIC, DAGGER, BOW, POLEARM, SWORD};
constexpr int kClearLead = 2;

}  // namespace

TreeSkills GetTreeSkills(const Player& player) {
    // The values are listed by position, so their order has to follow TalentTypes.
    const auto whole = [](const UnitStat& skill) { return Truncate(skill.Value()); };
    return {{whole(player.Swords), whole(player.Bows), whole(player.EleMagic), whole(player.DarkMagic),
             whole(player.Daggers), whole(player.Polearms), whole(player.HolyMagic)}};
}

Classes DeriveClass(const TreeSkills& skills) {
    auto ranking = kPrecedence;
    std::ranges::stable_sort(ranking, std::greater{}, [&](TalentTypes tree) { return skills[tree]; });
    const auto leads = [&](TalentTypes other) {
        // Widened first, so that the difference cannot overflow an int.
        return std::int64_t{skills[ranking[0]]} - skills[other] >= kClearLead;
    };
    // With the third skill too close, no one or two trees stand out. Skills of 5, 4 and 4 end
    // here, as do all zeros.
    if (!leads(ranking[2])) return Classes::Adventurer;

    // Sword 5, bow 4 and the rest 3 give the pair SWORD, BOW, a Ranger. With sword 6 the lead over
    // bow is 2, so SWORD fills both places, a Warrior.
    const std::array trees = {ranking[0], leads(ranking[1]) ? ranking[0] : ranking[1]};
    // Ignores the order within a row but counts repeats, so a doubled tree matches only a class of
    // one.
    const auto matches = [&](const ClassTrees& row) { return std::ranges::is_permutation(row.trees, trees); };
    return std::ranges::find_if(kClasses, matches)->heroClass;
}

std::span<const TalentTypes> TreesOf(Classes heroClass) {
    const auto* row = std::ranges::find(kClasses, heroClass, &ClassTrees::heroClass);
    if (row == std::end(kClasses)) return {};
    // The span points into the constant table, so it stays valid after the call.
    return std::span(row->trees).first(row->trees[0] == row->trees[1] ? 1 : 2);
}

}  // namespace ninefold
