/*
 * Recognises a saved buff by its type and remaining turns, and applies it again with the owned
 * talent that grants it as its source. The buff and its flag are then put back into the fight
 * state, where the talent's rule looks for them.
 */
#include "combat/RestoredBuffs.h"

#include "combat/HeroNumbers.h"

namespace ninefold {
namespace {

struct Origin {
    BuffType type;
    TalentNames talent;
    BuffPtr FightState::*heldIn = nullptr;
    bool FightState::*pending = nullptr;
    int leastTurns = 0;  // tells it from the shorter buffs of its type
};

constexpr int kBeyondLongBuff = kLongBuff + 1;
// Chain reaction grants its buff for kLongBuff turns, so half of that still recognises it after
// some have passed.
constexpr int kBeyondTimedBuff = kLongBuff / 2;

// The first row that fits counts.
constexpr Origin kOrigins[] = {
    {BuffType::fire_trap, TalentNames::fire_trap},
    {BuffType::freezing_trap, TalentNames::freezing_trap},
    {BuffType::incapacitating_trap, TalentNames::incapacitating_trap},
    {BuffType::combo, TalentNames::combo_master, &FightState::comboBuff, &FightState::comboActive},
    {BuffType::cooldown_reduction, TalentNames::last_breath, &FightState::lastBreathBuff},
    {BuffType::mana_regen, TalentNames::damaged_vessel, &FightState::vesselBuff2},
    {BuffType::damage, TalentNames::berserker, &FightState::berserkerBuff, nullptr, kBeyondLongBuff},
    {BuffType::ability_power, TalentNames::damaged_vessel, &FightState::vesselBuff, nullptr, kBeyondLongBuff},
    {BuffType::ability_power, TalentNames::chain_reaction, &FightState::chainReactionBuff,
     &FightState::chainReactionActive, kBeyondTimedBuff},
};

const Origin* FindOrigin(BuffType type, int duration) {
    for (const Origin& origin : kOrigins) {
        // The longer damaged_vessel buff would also pass the bound of chain_reaction, so its row
        // has to stay first.
        if (origin.type == type && duration >= origin.leastTurns) return &origin;
    }
    return nullptr;
}

}  // namespace

void RestoreHeroBuff(CombatController& combat, BuffType type, BuffTerms terms) {
    const Origin* origin = FindOrigin(type, terms.duration);
    // Without the talent the buff still returns, but with no source and no tie to the fight state.
    if (origin && !Owned(combat, origin->talent)) origin = nullptr;
    if (origin) terms.source = GetTalent(combat, origin->talent);
    const BuffPtr buff = combat.buffs.ApplyBuffOnUnit(nullptr, &combat.player, type, terms);
    if (!origin || !buff) return;
    if (origin->heldIn) combat.state.*origin->heldIn = buff;
    // For chain reaction this makes the next cast use up the buff, as AdvanceChainReaction
    // expects.
    if (origin->pending) combat.state.*origin->pending = true;
}

}  // namespace ninefold
