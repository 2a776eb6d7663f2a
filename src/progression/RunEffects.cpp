/*
 * Activates run effects and lists the active ones. A random draw, a special effect or a restore
 * each picks an entry of the catalogue and ends in Activate, which records it with the hero, adds
 * its stat modifiers to the player and announces it. The hero's effect list is the shared state:
 * it decides what may still be drawn, when the cap is reached and what is listed.
 */
#include "progression/RunEffects.h"

#include <algorithm>

#include "combat/CombatController.h"
#include "combat/Player.h"
#include "model/HeroState.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr std::size_t kMaxActiveEffects = 20;
// Percentages in the stat table are fractions, so 25 percent would be 0.25. The float divisor
// keeps the fraction from being cut to 0.
constexpr float kShare = kRunEffectPercent / 100.0f;

// A row changes one stat. An effect that changes two has two rows, as GandalfBlessing does, and
// one without a row adds no modifier.
struct EffectStat {
    EffectNames effect;
    UnitStat Unit::*stat;
    StatModType type;
    float value;
};

// Every other effect is tested by name where it matters.
constexpr EffectStat kEffectStats[] = {
    {EffectNames::BlessStr, &Unit::Strength, StatModType::PercentAdd, kShare},
    {EffectNames::BlessDex, &Unit::Dexterity, StatModType::PercentAdd, kShare},
    {EffectNames::BlessInt, &Unit::Intellect, StatModType::PercentAdd, kShare},
    {EffectNames::CurseStr, &Unit::Strength, StatModType::PercentAdd, -kShare},
    {EffectNames::CurseDex, &Unit::Dexterity, StatModType::PercentAdd, -kShare},
    {EffectNames::CurseInt, &Unit::Intellect, StatModType::PercentAdd, -kShare},
    {EffectNames::GandalfBlessing, &Unit::Strength, StatModType::Flat, 10},
    {EffectNames::GandalfBlessing, &Unit::Intellect, StatModType::Flat, 10},
};

}  // namespace

void RunEffects::ApplyEffectOnThePlayer(EffectTypes type) {
    if (IsFull()) return;
    const bool curse = type == EffectTypes::Curse;
    std::vector<const RunEffect*> available;
    for (const RunEffect& effect : curse ? run_.game.catalogue.curses : run_.game.catalogue.blessings) {
        if (!run_.hero.effects.IsEffectActive(effect.EffectName)) available.push_back(&effect);
    }
    if (!available.empty()) {
        Activate(*run_.game.random.Pick(available));
        run_.combat.visuals.CreateVisualEffect(curse ? Effects::Curse : Effects::Blessing, run_.player);
        if (curse) {
            run_.game.events.AchievementValueUnlock.Emit(AchievementTypes::Curses,
                                                         run_.hero.effects.GetNumberOfactiveCurses());
        }
    }
    // Reached even when every effect of the kind was active and none was drawn, but not when the
    // cap ended the call.
    UpdateAllStats(run_);
}

void RunEffects::EnableSpecialEffect(EffectNames name) {
    if (ActivateOnce(name)) run_.combat.visuals.CreateVisualEffect(Effects::Blessing, run_.player);
}

std::vector<const RunEffect*> RunEffects::GetActiveEffects() const {
    const Catalogue& catalogue = run_.game.catalogue;
    std::vector<const RunEffect*> active;
    for (const auto* effects : {&catalogue.blessings, &catalogue.curses, &catalogue.SpecialEffects}) {
        for (const RunEffect& effect : *effects) {
            if (run_.hero.effects.IsActive(effect.EffectName)) active.push_back(&effect);
        }
    }
    return active;
}

void RunEffects::RestoreEffects(const std::vector<EffectNames>& saved) {
    const Catalogue& catalogue = run_.game.catalogue;
    // The kind is the outer loop, so a curse saved ahead of a blessing is still activated after
    // it.
    for (const std::vector<RunEffect>* kind : {&catalogue.blessings, &catalogue.curses}) {
        for (const EffectNames name : saved) {
            const auto found = std::ranges::find(*kind, name, &RunEffect::EffectName);
            // The test sees what earlier passes activated, and that is how a repeated name is
            // dropped.
            if (found != kind->end() && !run_.hero.effects.IsActive(name)) Activate(*found);
        }
    }
}

bool RunEffects::IsFull() const {
    // With 19 active there is room for one more, with 20 for none.
    return run_.hero.effects.ActiveEffects().size() >= kMaxActiveEffects;
}

// False for a name the catalogue lacks, at the cap, or for an effect already active, so
// EnableSpecialEffect then shows no visual.
bool RunEffects::ActivateOnce(EffectNames name) {
    const RunEffect* effect = run_.game.catalogue.FindRunEffect(name);
    if (!effect || IsFull() || run_.hero.effects.IsActive(name)) return false;
    Activate(*effect);
    return true;
}

// Tests neither the cap nor repeats. Callers must rule out an active effect first, or its
// modifiers would be added again.
void RunEffects::Activate(const RunEffect& effect) {
    run_.hero.effects.Add(effect);
    for (const EffectStat& row : kEffectStats) {
        if (row.effect == effect.EffectName)
            (run_.player.*row.stat).AddModifier({row.value, row.type, Source::Of(effect)});
    }
    run_.game.events.Announced.Emit(effect.Icon, "added");
}

}  // namespace ninefold
