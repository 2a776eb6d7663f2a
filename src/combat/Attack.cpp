/*
 * Turns a damage number and the terms of a hit into a finished Attack. RollAttack settles the
 * attribute first, then the attacker's bonus for it, then the critical rolls, each working on the
 * result of the one before. It also changes the fight, since it can spend the stored combo and
 * heal the hero, so a caller rolls once and reuses the result.
 */
#include "combat/Attack.h"

#include "combat/CombatController.h"
#include "combat/HeroNumbers.h"

namespace ninefold {
namespace {

using enum DamageAttributes;

// Only fire, ice and holy can turn to shadow. The enchantment converts all three, shadowform holy
// alone.
DamageAttributes HeroAttribute(const CombatController& combat, DamageAttributes attribute) {
    if (attribute != Fire && attribute != Ice && attribute != Holy) return attribute;
    if (GetEnchantmentFromMainOrOffhand(combat, EnchantmentTypes::abandoned_hope)) return Shadow;
    return attribute == Holy && combat.player.HasBuff(BuffType::shadowform) ? Shadow : attribute;
}

bool SpendCombo(CombatController& combat) {
    if (!combat.state.comboActive) return false;
    combat.state.comboActive = false;
    BuffController::RemoveBuffFromUnit(combat.player, combat.state.comboBuff);
    return true;
}

// A stored combo and the roll are separate, so a hit can deliberately be critical twice.
void RollCritical(CombatController& combat, const Unit& attacker, Attack& attack, const AttackTerms& terms) {
    // Multiplies the damage reached so far, so two criticals compound: 100 at 150 percent becomes
    // 150, then 225.
    const auto makeCritical = [&] {
        const float multiplier = terms.critMultiplayer.value_or(static_cast<float>(attacker.CriticalDamage()));
        attack.Damage = PercentOf(attack.Damage, multiplier);
        attack.Critical = true;
    };
    if (!terms.overrideCritChance && attacker.IsHero() && SpendCombo(combat)) makeCritical();
    if (combat.random.Percent() < terms.overrideCritChance.value_or(attacker.CriticalChance())) makeCritical();
}

}  // namespace

Attack RollAttack(CombatController& combat, Unit& attacker, int damage, DamageAttributes attribute,
                  const AttackTerms& terms) {
    Attack attack{.Damage = damage,
                  .DamageAttribute = attribute,
                  .Source = terms.source,
                  .DisableThorns = terms.disableThorns,
                  .IgnoreLifesteal = terms.ignoreLifesteal};
    if (attacker.IsHero()) {
        attack.DamageAttribute = HeroAttribute(combat, attribute);
        attack.Stunning = attack.Source.IsTalent() && RollPrimaryChance(combat, TalentNames::enhanced_freezing);
    }
    // Looks up the converted attribute, so a holy hit turned to shadow gets the shadow bonus.
    if (!terms.ignoreAttrBonus && attack.DamageAttribute != None)
        attack.Damage = AddPercent(attack.Damage, attacker.DamageBonus(attack.DamageAttribute).Value());
    RollCritical(combat, attacker, attack, terms);
    if (attacker.IsHero() && attack.DamageAttribute == Poison) {
        // Takes its share of the damage passed in, before bonus and criticals.
        if (const Talent* rituals = Owned(combat, TalentNames::ancient_rituals))
            combat.HealUnit(attacker, PercentOf(damage, rituals->PrimaryValue()));
    }
    return attack;
}

}  // namespace ninefold
