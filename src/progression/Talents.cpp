/*
 * Keeps three things in step for a talent: its own flags and level, its entry in the hero's talent
 * lists, and its modifiers on the player's stats. Each change edits the Talent first and ends in
 * UpdateModifiers, which derives the modifiers anew from Unlocked and the level. The table below
 * ties talents to stats. The shield talent stands apart from it, since its bonus also depends on
 * the off-hand item.
 */
#include "progression/Talents.h"

#include <algorithm>

#include "combat/Player.h"
#include "model/HeroState.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

enum class Amount { Primary, Secondary, PrimaryPercent };

struct PassiveStat {
    TalentNames talent;
    UnitStat Unit::*stat;
    Amount amount = Amount::Primary;
};

// A talent may have several rows, but just one per stat: SetModifier first clears what the talent
// gave that stat, so a second row for the same pair would wipe out the first.
constexpr PassiveStat kPassiveStats[] = {
    {TalentNames::forbidden_knowledge, &Unit::ShadowDamage},
    {TalentNames::shadow_cloak, &Unit::BaseArmor},
    {TalentNames::shadow_cloak, &Unit::BaseDodgeChance, Amount::Secondary},
    {TalentNames::agility, &Unit::BaseDodgeChance},
    {TalentNames::perception, &Unit::BaseCriticalDamage},
    {TalentNames::wound_oils, &Unit::BaseHealthRegen},
    {TalentNames::holy_armor, &Unit::BaseArmor},
    {TalentNames::holy_armor, &Unit::BaseHealthRegen, Amount::Secondary},
    {TalentNames::righteousness, &Unit::BaseHealingPower},
    {TalentNames::holy_path, &Unit::Strength, Amount::PrimaryPercent},
    {TalentNames::holy_path, &Unit::Dexterity, Amount::PrimaryPercent},
    {TalentNames::holy_path, &Unit::Intellect, Amount::PrimaryPercent},
    {TalentNames::dual_daggers, &Unit::BaseCriticalChance},
    {TalentNames::antivenom, &Unit::PoisonResistBase},
    {TalentNames::elemental_protection, &Unit::PoisonResistBase},
    {TalentNames::elemental_protection, &Unit::FireResistBase},
    {TalentNames::elemental_protection, &Unit::IceResistBase},
    {TalentNames::firelord, &Unit::FireDamage},
};

// Leaves the stat with the talent's modifier while it applies, and with none otherwise.
void SetModifier(UnitStat& stat, const Talent& talent, Amount amount, bool applies) {
    // Clearing first lets this run any number of times without stacking the bonus, and replaces
    // the old value after a rank change.
    stat.RemoveAllModifiersFromSource(talent);
    if (!applies) return;
    const auto value =
        static_cast<float>(amount == Amount::Secondary ? talent.SecondaryValue() : talent.PrimaryValue());
    if (amount == Amount::PrimaryPercent) {
        // The talent's value is in whole percent and the modifier wants a fraction: 10 becomes
        // 0.1.
        stat.AddModifier({value / 100, StatModType::PercentAdd, talent});
    } else {
        stat.AddModifier({value, StatModType::Flat, talent});
    }
}

}  // namespace

void Talents::SelectTalent(TalentNames name) {
    // A lent talent sits at the highest rank, so without this it would count as unlocked and the
    // choice would gain nothing. Withdrawn, it goes through Learn and starts at level 0.
    RemoveAugmentTalent(name);
    Talent& talent = run_.hero.talents.GetTalentWithName(name);
    if (talent.Unlocked) {
        talent.Level = std::min(talent.Level + 1, kMaxTalentLevel);
    } else {
        Learn(talent);
    }
    UpdateModifiers(talent);
}

void Talents::AddAugmentTalent(TalentNames name) {
    Talent& talent = run_.hero.talents.GetTalentWithName(name);
    // An owned talent keeps FromItem false, which is why RemoveAugmentTalent later leaves it
    // alone. A lent one goes into the passive list whatever its Usage, the same list it is erased
    // from.
    if (!talent.Unlocked) {
        talent.FromItem = true;
        talent.Unlocked = true;
        run_.hero.talents.passiveTalentList.push_back(&talent);
    }
    talent.Level = kMaxTalentLevel;
    UpdateModifiers(talent);
}

void Talents::RemoveAugmentTalent(TalentNames name) {
    Talent& talent = run_.hero.talents.GetTalentWithName(name);
    if (!talent.FromItem) return;
    talent.FromItem = false;
    talent.Unlocked = false;
    talent.Level = 0;
    std::erase(run_.hero.talents.passiveTalentList, &talent);
    // Unlocked is already false here, so this takes the modifiers away.
    UpdateModifiers(talent);
}

void Talents::ApplyShieldBonus() {
    const Talent& talent = run_.hero.talents.GetTalentWithName(TalentNames::shield_knowledge);
    const ItemPtr& offhand = run_.hero.worn.Offhand();
    const bool applies = talent.Unlocked && offhand && offhand->Type == ItemType::Offhand &&
                         offhand->OffhandType == OffhandTypes::Shield;
    SetModifier(run_.player.BaseArmor, talent, Amount::Primary, applies);
    SetModifier(run_.player.BaseMaxHealth, talent, Amount::Secondary, applies);
}

void Talents::RestoreTalent(TalentNames name, int level, int cooldown) {
    Talent& talent = run_.hero.talents.GetTalentWithName(name);
    // A talent that is already unlocked must not reach Learn, which would list it twice.
    if (talent.Unlocked || !run_.game.catalogue.FindTalent(name)) return;
    Learn(talent);
    talent.Level = std::clamp(level, 0, kMaxTalentLevel);
    // The lowest cooldown let in is -1: a saved -5 becomes -1, while 3 stays 3.
    talent.Cooldown = std::max(cooldown, -1);
    UpdateModifiers(talent);
}

// The lists point at the hero's own Talent objects and keep the order of learning. The caller
// makes sure that the talent is not listed yet, and sets the level itself.
void Talents::Learn(Talent& talent) {
    HeroTalents& owned = run_.hero.talents;
    (talent.Usage == Usages::ACTIVE ? owned.activeTalentList : owned.passiveTalentList).push_back(&talent);
    talent.Unlocked = true;
    talent.ChargesLeft = talent.Charges;
}

void Talents::UpdateModifiers(const Talent& talent) {
    for (const PassiveStat& row : kPassiveStats) {
        if (row.talent == talent.talentName) SetModifier(run_.player.*row.stat, talent, row.amount, talent.Unlocked);
    }
    // Runs for every talent, as the shield talent has no row in the table; repeating it changes
    // nothing.
    ApplyShieldBonus();
}

}  // namespace ninefold
