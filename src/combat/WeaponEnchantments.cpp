/*
 * Applies the enchantments of the items in both hands to an enemy as it is attacked. Each item
 * first lays its debuffs, then may heal the hero, and last come the effects that look at or use up
 * debuffs. That order lets an item with both blaze and pyromancer use the burn it has just laid.
 */
#include "combat/WeaponEnchantments.h"

#include "combat/HeroNumbers.h"

namespace ninefold {
namespace {

constexpr int kDebuffTurns = 3;
constexpr int kMaxDrain = 10;
constexpr int kHealChance = 10;
constexpr int kDeathtouchLevel = 5;

void ApplyDebuffs(CombatController& combat, Enemy& enemy, const Item& item) {
    const auto afflict = [&](BuffType type, int value) {
        Afflict(combat, &enemy, type, {.duration = kDebuffTurns, .value = value});
    };
    if (const Enchantment* blaze = item.HasEnchantment(EnchantmentTypes::blaze))
        afflict(BuffType::burn, PercentOf(combat.player.DamageMax(), item.StatBonus(*blaze)));
    if (const Enchantment* slow = item.HasEnchantment(EnchantmentTypes::slow))
        afflict(BuffType::slow, Truncate(slow->TableValue()));
    if (const Enchantment* drain = item.HasEnchantment(EnchantmentTypes::drain_life)) {
        // Halved before truncating: a table value of 3 and a level term of 5 give 7.5, so 7. From
        // 10 up the clamp holds it at 10.
        const int value = Truncate(drain->TableValue() * static_cast<float>(LevelTimes(combat, 1)) / 2);
        afflict(BuffType::drain_life, std::clamp(value, 0, kMaxDrain));
    }
}

void HealWhenAttacking(CombatController& combat, const Item& item) {
    const Enchantment* healing = item.HasEnchantment(EnchantmentTypes::heal_when_attacking);
    // At hero level 7 an enchantment of level 2 heals 14.
    if (healing && combat.random.Percent() < kHealChance)
        HealHeroVisibly(combat, Truncate(combat.player.Level.BaseValue() * static_cast<float>(healing->Level)));
}

void ApplyVorlinEffect(CombatController& combat, Enemy& enemy, const ItemPtr& item) {
    // The debuff carries the item as its source, so an item adds no second one while its first is
    // still on the enemy.
    if (enemy.FindBuff(item)) return;
    Afflict(combat, &enemy, combat.random.Pick(combat.buffs.GetNegativeBuffs()),
            {.level = LevelTimes(combat, 0.5f), .duration = kDebuffTurns, .source = item});
}

// Doubles the hero's fire bonus until the swing is over.
void PyromancerProc(CombatController& combat, Enemy& enemy) {
    // Without a burn to use up there is no bonus.
    if (!BuffController::Consume(enemy, BuffType::burn)) return;
    // The duration is no limit here: SwingWeapon ends the buff through RemovePyromancerBuff.
    BuffHero(combat, BuffType::fire_damage,
             {.duration = kLastingBuff,
              .source = combat.hero.worn.MainHand(),
              .value = Truncate(combat.player.FireDamage.Value())});
}

void DeathtouchProc(CombatController& combat, Enemy& enemy) {
    // Trades the slow for a lasting vulnerability, so the enemy is no longer slowed by the buff
    // used up.
    if (!BuffController::Consume(enemy, BuffType::slow)) return;
    Afflict(combat, &enemy, BuffType::vulnerability,
            {.level = kDeathtouchLevel, .duration = kLastingBuff, .source = combat.hero.worn.MainHand()});
}

}  // namespace

void ApplyOnAttackItemEffects(CombatController& combat, Enemy& enemy) {
    for (const EquipmentSlots hand : kHands) {
        const ItemPtr& item = combat.hero.worn[hand];
        // A hand may be empty.
        if (!item) continue;
        ApplyDebuffs(combat, enemy, *item);
        HealWhenAttacking(combat, *item);
        if (item->HasEnchantment(EnchantmentTypes::vorlin)) ApplyVorlinEffect(combat, enemy, item);
        if (item->HasEnchantment(EnchantmentTypes::pyromancer)) PyromancerProc(combat, enemy);
        if (item->HasEnchantment(EnchantmentTypes::deathtouch)) DeathtouchProc(combat, enemy);
    }
}

}  // namespace ninefold
