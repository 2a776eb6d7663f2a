/*
 * Handles two kinds of bonus: damage written straight into a held item, and buffs on the hero
 * whose running totals sit in FightState. Lent damage has to be taken back by exactly the amount
 * recorded for it, while a buff is ended through the talent it came from and its total is zeroed
 * along with it.
 */
#include "combat/FightBonuses.h"

#include "combat/HeroNumbers.h"

namespace ninefold {
namespace {

void AddDamage(Item& item, int damage) {
    item.baseDamageMin = SaturatingAdd(item.baseDamageMin, damage);
    item.baseDamageMax = SaturatingAdd(item.baseDamageMax, damage);
}

// False when the hero carried none from that talent.
bool EndBuffOf(CombatController& combat, TalentNames name) {
    return BuffController::Consume(combat.player, GetTalent(combat, name));
}

}  // namespace

void LendWarGlaiveBonus(CombatController& combat) {
    for (const EquipmentSlots hand : kHands) {
        if (!combat.hero.worn.Find(hand, EnchantmentTypes::war_glaive)) continue;
        const ItemPtr& glaive = combat.hero.worn[hand];
        // Recorded before the item changes, since adding raises baseDamageMax too. A glaive of 8
        // to 12 lends 12 and becomes 20 to 24; a negative maximum lends 0.
        combat.state.warGlaiveBonuses.push_back({glaive, std::max(glaive->baseDamageMax, 0)});
        AddDamage(*glaive, combat.state.warGlaiveBonuses.back().damage);
    }
}

// From the item that got it, even if the hero has put that away since.
void TakeBackWarGlaiveBonus(CombatController& combat) {
    for (const auto& [item, damage] : combat.state.warGlaiveBonuses) AddDamage(*item, -damage);
    // Without this a second call would subtract the same damage again.
    combat.state.warGlaiveBonuses.clear();
}

void ApplyFocus(CombatController& combat) {
    if (const Talent* focus = Owned(combat, TalentNames::focus); focus && combat.EnemyCount() == 1)
        BuffHero(combat, BuffType::damage, TermsOf(*focus, kLongBuff));
}

// The bonus deliberately grows before the talent is learned, too.
void ApplyShadowEmbraceBonus(CombatController& combat) {
    const Talent& embrace = GetTalent(combat, TalentNames::shadow_embrace);
    int& bonus = combat.state.shadowEmbraceBonus;
    // Each buff carries the whole total, not the step: with a primary value of 2, successive
    // curses give 2, 4 and 6.
    bonus = SaturatingAdd(bonus, embrace.PrimaryValue());
    if (embrace.Unlocked)
        BuffHero(combat, BuffType::INT, {.duration = kLastingBuff, .source = embrace, .value = bonus});
    combat.RestoreMana(combat.hero.talents.GetTalentValue(TalentNames::absorb_soul));
}

void EndFightLongBuffs(CombatController& combat) {
    FightState& state = combat.state;
    // A total is zeroed only if its buff was there to end.
    if (EndBuffOf(combat, TalentNames::hardened_in_battle)) state.hardenedInBattleBonus = 0;
    if (EndBuffOf(combat, TalentNames::martyrdom)) state.martyrdomBonus = 0;
    EndBuffOf(combat, TalentNames::focus);
    if (EndBuffOf(combat, TalentNames::shadow_embrace)) state.shadowEmbraceBonus = 0;
}

}  // namespace ninefold
