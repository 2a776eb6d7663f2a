/*
 * Runs the checks over one catalogue in a fixed order and gives back what they found; an empty
 * list means that no requirement failed. Each check gets a Subject with its own name over the same
 * vector, so the problems come out grouped by subject. Talismans, run effects and shrines are
 * checked here, and the other lists by the functions declared in Checks.h.
 */
#include "content_check/ContentCheck.h"

#include "content_check/Checks.h"

namespace ninefold {
namespace {

// Their readers take the value without asking whether one is worn; only stacking makes it 0 then.
bool IsReadWithoutCounting(TalismanNames name) {
    using enum TalismanNames;
    return IsOneOf(name,
                   {Damage, AbilityPwer, CritDamage, ExtraResources, CombatStartMana, ManaOnDamaged, ChestHpRegen});
}

void CheckTalismans(const Catalogue& catalogue, const Subject& talismans) {
    // Compares both length and order, so a talisman that is left out, doubled or swapped with its
    // neighbour fails here.
    talismans.Require(std::ranges::equal(catalogue.talismans, EnumValues<TalismanNames>, {}, &TalismanBase::TName),
                      "must be one of each, in the order of TalismanNames");
    talismans.Require(Holds(catalogue.talismans, true, &TalismanBase::Unlocked), "none can be awarded");
    for (const TalismanBase& talisman : catalogue.talismans) {
        const Subject it = talismans.Entry(talisman.TName);
        it.RequireTexts({talisman.Name, talisman.DescriptionBase, talisman.sprite});
        // One more than the highest level, because level 0 has a value of its own.
        it.Require(talisman.PerLevelValues.size() == kMaxTalismanLevel + 1,
                   "needs a value for each level from 0 to 10");
        it.Require(talisman.StackValues || !IsReadWithoutCounting(talisman.TName), "must stack, or it works unworn");
    }
}

void CheckRunEffects(const Catalogue& catalogue, const Subject& effects) {
    // Gathers the three lists, so that the count at the end also finds an effect that stands in
    // two of them.
    std::vector<RunEffect> all;
    for (const auto* list : {&catalogue.blessings, &catalogue.curses, &catalogue.SpecialEffects}) {
        for (const RunEffect& effect : *list) {
            const Subject it = effects.Entry(effect.EffectName);
            it.RequireTexts({effect.Name, effect.Description, effect.Icon});
            // The address of the list tells where the effect was found. The comparison works both
            // ways: a curse outside the curses fails, and so does anything else among them.
            it.Require((effect.EffectType == EffectTypes::Curse) == (list == &catalogue.curses),
                       "has the wrong EffectType");
            all.push_back(effect);
        }
    }
    effects.RequireOneOfEach(all, &RunEffect::EffectName);
}

void CheckShrines(const Catalogue& catalogue, const Subject& shrines) {
    shrines.RequireOneOfEach(catalogue.BaseShrines, &Shrine::Type);
    for (const Shrine& shrine : catalogue.BaseShrines) {
        shrines.Entry(shrine.Type).RequireTexts({shrine.Name, shrine.Description, shrine.Icon});
    }
}

}  // namespace

std::vector<std::string> CheckContent(const Catalogue& catalogue) {
    std::vector<std::string> problems;
    CheckItems(catalogue, {problems, "items"});
    CheckTalents(catalogue, {problems, "talents"});
    CheckBuffs(catalogue, {problems, "buffs"});
    CheckEnemies(catalogue, {problems, "enemies"});
    CheckLevels(catalogue, {problems, "levels"});
    CheckTalismans(catalogue, {problems, "talismans"});
    CheckRunEffects(catalogue, {problems, "run effects"});
    CheckShrines(catalogue, {problems, "shrines"});
    CheckAchievements(catalogue, {problems, "achievements"});
    CheckCosmetics(catalogue, {problems, "cosmetics"});
    CheckTownUpgrades(catalogue, {problems, "town upgrades"});
    // The threshold grows by a quarter, rounded down.
    Subject(problems, "hero").Require(catalogue.levelProgMax >= 4, "levelProgMax is too small to grow");
    return problems;
}

}  // namespace ninefold
