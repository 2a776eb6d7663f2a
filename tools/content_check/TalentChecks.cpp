/*
 * Checks the talents of all trees: what each tree can offer, that the names in the enum are
 * covered, and then each talent's tables, units and text. CheckTalents looks at the trees one at a
 * time for the offers, and joins them into one list for everything else. The lists of names at the
 * top record which rules read which field, and CheckTables and CheckUnits take from them what a
 * talent has to fill in. They must follow the rules: a talent that is not listed may leave the
 * field empty without a problem being reported.
 */
#include "content_check/Checks.h"

namespace ninefold {
namespace {

using enum TalentNames;

// Ranks are counted from 0, so a table has one value more than the highest level.
constexpr std::size_t kRanks = kMaxTalentLevel + 1;
constexpr int kFirstOfferSize = 5;

// These names are in the enum but must not be in the catalogue: CheckTalents expects 0 entries for
// them and exactly 1 for the others.
bool HasNoRule(TalentNames name) {
    return IsOneOf(name,
                   {quick_death, armor_specialist, combat_master, thorns, smoke_bomb, sudden_curse, extra_knives});
}

// A talent named here must fill SecondaryValues for each rank. Add a talent when its rule starts
// to read them, or an empty table will pass.
bool ReadsSecondaryValue(TalentNames name) {
    return IsOneOf(name, {prepared_for_battle,
                          berserker,
                          shield_knowledge,
                          merciless_strike,
                          fire_trap,
                          freezing_trap,
                          incapacitating_trap,
                          poison_arrow,
                          spirit_of_the_forest,
                          shatter,
                          elemental_storm,
                          archon_form,
                          shadow_cloak,
                          quick_curse,
                          hellfire,
                          death_ray,
                          step_into_the_void,
                          damaged_vessel,
                          unstable_affliction,
                          deadly_poison,
                          backstab,
                          potion_of_weakness,
                          freezing_potion,
                          focused_swing,
                          challenge,
                          overpower,
                          celestial_skin,
                          holy_armor,
                          sunburn,
                          shadowform});
}

// Kept apart from the list above because the two differ: shatter reads a second value but no
// duration, while poison_arrow is in both and needs both tables.
bool ReadsDuration(TalentNames name) {
    return IsOneOf(name, {shield_up,
                          increased_morale,
                          slam,
                          deep_breath,
                          last_breath,
                          final_showdown,
                          tracking,
                          stun_shot,
                          jump_away,
                          rapid_fire,
                          sharp_arrows,
                          poison_arrow,
                          patience,
                          spirit_of_the_forest,
                          frostbolt,
                          blaze,
                          ice_barrier,
                          blizzard,
                          frost_orb,
                          elemental_storm,
                          archon_form,
                          drain_life,
                          curse_of_agony,
                          dark_resource,
                          quick_curse,
                          curse_of_shadow,
                          curse_of_elements,
                          hellfire,
                          step_into_the_void,
                          unstable_affliction,
                          deadly_poison,
                          stealth,
                          dust_bomb,
                          backstab,
                          potion_of_weakness,
                          freezing_potion,
                          potion_of_lifesteal,
                          adrenaline_rush,
                          demoralizing_shout,
                          furious_swipe,
                          challenge,
                          enrage,
                          overpower,
                          healing_beam,
                          sunburn,
                          ancient_intellect,
                          shadowform});
}

// Their damage is whatever their DamageType says, which may be nothing.
bool ReadsDamageType(TalentNames name) {
    return IsOneOf(name, {slam, multiple_strikes, merciless_strike, double_arrow, steady_shot, extra_shot, kill_shot,
                          multishot, dark_arrow, poison_arrow, ambush, sunburn, shatter, channeling_fire, fire_spear,
                          holy_wrath, fight_against_darkness});
}

void CheckTables(const TalentBase& talent, const Subject& it) {
    // A table is either complete or, if nothing needs it, empty. One or two values fail in either
    // case, so a half-filled table is found even where the talent does not read it.
    const auto require = [&](const std::vector<int>& table, bool needed, const std::string& field) {
        it.Require(table.size() == kRanks || (table.empty() && !needed), field + " needs three ranks");
    };
    const bool active = talent.Usage == Usages::ACTIVE;
    require(talent.PrimaryValues, true, "PrimaryValues");
    require(talent.SecondaryValues, ReadsSecondaryValue(talent.talentName), "SecondaryValues");
    require(talent.Durations, ReadsDuration(talent.talentName), "Durations");
    // Costs and cooldowns are needed only by active talents; a passive one may leave them out.
    require(talent.ManaCosts, active, "ManaCosts");
    require(talent.Cooldowns, active, "Cooldowns");
    // An empty table passes here, which suits passive talents; for an active one the line above
    // has already reported it. A 0 at any rank fails.
    it.Require(AllWithin(talent.Cooldowns, 1, 99), "without a cooldown it could be cast for ever in one turn");
}

// The values that do not mean what a designer would guess.
void CheckUnits(const TalentBase& talent, const Subject& it) {
    const TalentNames name = talent.talentName;
    const std::vector<int>& values = talent.PrimaryValues;
    // Each rank must be below 0, as a positive value would lengthen the cooldowns.
    if (name == last_breath) it.Require(AllWithin(values, -100, -1), "needs negative values to shorten cooldowns");
    // The bounds stand for 1 to 500 points, so a plain 20 written for 20 points is caught.
    if (name == wild_magic) it.Require(AllWithin(values, 100, 50000), "counts in hundredths: 2000 is 20 points");
    // Sorted from high to low, with equal neighbours allowed: 5, 4, 4 passes and 3, 4, 5 does not.
    if (name == combo_master) it.Require(std::ranges::is_sorted(values, std::greater{}), "lower is better");
    if (IsOneOf(name, {smart_hunting, searching_for_prey, plotting, brutality, fortitude, years_of_training,
                       magic_barrier, weak_points, deadly_poison, expansive_mind})) {
        // A value of 25, meant as 25 percent, would multiply by 25; the upper bound of 5 catches
        // it.
        it.Require(AllWithin(values, 1, 5), "is a multiplier, not a percentage");
    }
    if (IsOneOf(name, {overpower, elemental_storm, quick_curse, dust_bomb})) {
        // dust_bomb keeps its buff level in PrimaryValues, the other three in SecondaryValues. All
        // three are in ReadsSecondaryValue, so an empty table, which would pass here, is reported
        // by CheckTables.
        it.Require(AllWithin(name == dust_bomb ? values : talent.SecondaryValues, 1, 10),
                   "gives a buff level, 1 to 10");
    }
    if (IsOneOf(name, {weapon_mastery, berserker}))
        it.Require(talent.PerLevelScaling > 0, "does nothing without PerLevelScaling");
    if (ReadsDamageType(name)) {
        it.Require(!IsOneOf(talent.DamageType, {DamageTypes::None, DamageTypes::WP_WP}),
                   "its DamageType deals nothing");
    }
}

// The combat panel fills "<value>% weapon" for a weapon percentage and "<value>" for anything else.
void CheckPlaceholders(const TalentBase& talent, const Subject& it) {
    const auto says = [&](const std::string& text) { return talent.Description.find(text) != std::string::npos; };
    // Asked of passive talents too, so it has to stay ahead of the return below.
    it.Require(!says("<value2>") || !talent.SecondaryValues.empty(), "its text needs SecondaryValues");
    if (talent.Usage != Usages::ACTIVE) return;
    const auto require = [&](const std::string& placeholder, bool weaponPercent) {
        // With a weapon percentage, "<value>% weapon" passes and a bare "<value>" fails; with any
        // other type it is the other way round. A text without the placeholder passes. The closing
        // bracket keeps "<value>" from matching inside "<value2>".
        it.Require(!says(placeholder) || says(placeholder + "% weapon") == weaponPercent,
                   placeholder + " does not suit its DamageType");
    };
    // The two calls differ for WP_Flat, whose first value is a weapon percentage and whose second
    // is a plain number, so its text may read "<value>% weapon" but not "<value2>% weapon".
    require("<value>", IsOneOf(talent.DamageType, {DamageTypes::WeaponPercent, DamageTypes::WP_Flat}));
    require("<value2>", talent.DamageType == DamageTypes::WeaponPercent);
}

void CheckOffers(const std::vector<TalentBase>& tree, const Subject& it) {
    const auto isUltimate = [](const TalentBase& talent) { return talent.Base && talent.Ultimate; };
    // Ultimates are left out, so a Base ultimate open at level 1 does not help to fill the first
    // offer.
    const auto isEarly = [](const TalentBase& talent) {
        return talent.Base && !talent.Ultimate && talent.LevelToUnlock <= 1;
    };
    it.Require(std::ranges::count_if(tree, isUltimate) >= 2, "needs two Base ultimates");
    it.Require(std::ranges::count_if(tree, isEarly) >= kFirstOfferSize, "needs five Base talents at level 1");
}

}  // namespace

void CheckTalents(const Catalogue& catalogue, const Subject& talents) {
    // One list for all trees, so that a talent, name or picture that occurs in two different trees
    // counts as doubled.
    std::vector<TalentBase> all;
    for (const TalentTypes tree : EnumValues<TalentTypes>) {
        CheckOffers(catalogue.allTalents[tree], talents.Entry(tree));
        std::ranges::copy(catalogue.allTalents[tree], std::back_inserter(all));
    }
    for (const TalentNames name : EnumValues<TalentNames>) {
        const auto count = std::ranges::count(all, name, &TalentBase::talentName);
        // An entry for a talent without a rule is as much a problem as a missing entry for one
        // that has a rule, and the text follows the case.
        talents.Entry(name).Require(count == (HasNoRule(name) ? 0 : 1),
                                    HasNoRule(name) ? "has no rule" : "needs exactly one entry");
    }
    talents.RequireDistinct(all, &TalentBase::Name);
    talents.RequireDistinct(all, &TalentBase::Sprite);
    for (const TalentBase& talent : all) {
        // Goes by the enum name, which can be told apart even when the talent's own Name is empty.
        const Subject it = talents.Entry(talent.talentName);
        it.RequireTexts({talent.Name, talent.Description, talent.Sprite});
        CheckTables(talent, it);
        CheckUnits(talent, it);
        CheckPlaceholders(talent, it);
    }
}

}  // namespace ninefold
