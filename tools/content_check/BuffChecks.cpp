#include "content_check/Checks.h"

namespace ninefold {
namespace {

using enum BuffType;

constexpr int kHighestBuffLevel = 10;
constexpr int kHighestSlowChance = 60;  // buffs do not run down in a missed turn, so near 100 the hero never acts again

// A rule may work out a value of 0 for these, and 0 means "take the table's value at level 0".
bool RaisesAStat(BuffType type) {
    return IsOneOf(type, {STR, DEX, INT, damage, armor, critical_hit, dodge, extra_turn, ability_power, thorns,
                          lifesteal, crit_damage, mana_regen, health, fire_damage});
}

void CheckValues(const BuffBase& buff, const Subject& it) {
    const std::vector<int>& values = buff.ValuePerLevel;
    if (!it.Require(std::ssize(values) > kHighestBuffLevel, "its table must reach level 10")) return;
    it.Require(!RaisesAStat(buff.Type) || values[0] == 0, "must be 0 at level 0");
    it.Require(buff.Type != slow || AllWithin(values, 0, kHighestSlowChance), "must stay well below 100");
    it.Require(buff.Type != bleed || AllWithin(values, 0, 5), "is a percentage of maximum health for each charge");
    if (IsOneOf(buff.Type, {fire_resist, ice_resist, poison_resist, holy_resist, shadow_resist})) {
        const auto isTenfold = [level = 0](int value) mutable { return value == 10 * level++; };
        it.Require(std::ranges::all_of(values, isTenfold), "must be 10 times the level, as the potions say");
    }
}

void CheckFlags(const BuffBase& buff, const Subject& it) {
    if (IsOneOf(buff.Type, {anchor_form, exhaust, cooldown_reduction, potion_enrage, stun, fatigue})) {
        it.Require(!buff.Negative, "must not be Negative: random debuffs would draw it");
    }
    if (IsOneOf(buff.Type, {bleed, slow, burn, poison})) it.Require(buff.Negative, "must be Negative");
    it.Require(buff.WithCharges == IsOneOf(buff.Type, {bleed, celestial_shield}),
               "only bleed and celestial_shield work by charges");
    it.Require(buff.WithCharges == (buff.Charges > 0), "Charges and WithCharges disagree");
}

}  // namespace

void CheckBuffs(const Catalogue& catalogue, const Subject& buffs) {
    buffs.RequireOneOfEach(catalogue.buffBases, &BuffBase::Type);
    buffs.RequireDistinct(catalogue.buffBases, &BuffBase::Name);  // a buff replaces another of the same name
    for (const BuffBase& buff : catalogue.buffBases) {
        const Subject it = buffs.Entry(buff.Type);
        it.RequireTexts({buff.Name, buff.Description, buff.Icon});
        CheckValues(buff, it);
        CheckFlags(buff, it);
    }
}

}  // namespace ninefold
