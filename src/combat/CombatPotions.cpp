/*
 * Turns potions into combat effects. A thrown one is matched against a small table and becomes a
 * buff on the selected enemy; the same table answers whether a throw has any effect, so the two
 * cannot disagree. A drink instead strengthens enemies with the enrage talent and may heal the
 * hero.
 */
#include "combat/CombatPotions.h"

#include <algorithm>

#include "combat/HeroNumbers.h"
#include "model/Consumables.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr std::pair<PotionTypes, BuffType> kThrownBuffs[] = {
    {PotionTypes::fire, BuffType::burn},
    {PotionTypes::ice, BuffType::slow},
    {PotionTypes::poison, BuffType::poison},
};

}  // namespace

bool HasThrownEffect(const Item& potion) {
    return potion.IsPotion() &&
           std::ranges::any_of(kThrownBuffs, [&](const auto& thrown) { return thrown.first == potion.PotionType; });
}

void ThrowPotion(CombatController& combat, const Item& potion) {
    const int level = SaturatingMultiply(kThrownPerPotionLevel, potion.ConsumableLevel);
    // The level counts twice, as the buff's level and as a factor of its value: level 4 with a
    // potion power of 10 gives 40.
    const BuffTerms terms{.level = level,
                          .duration = SaturatingAdd(kPotionTurns, combat.game.PotionDurationUnlocked),
                          .value = SaturatingMultiply(combat.player.PotionPower(), level)};
    for (const auto& [type, buff] : kThrownBuffs) {
        if (type == potion.PotionType) Afflict(combat, combat.selectedEnemy, buff, terms);
    }
}

void ReactToDrink(CombatController& combat) {
    for (Enemy* enemy : combat.GetEnemies()) {
        if (!enemy->GetEnemyTalent(EnemyTalentNames::potion_enrage)) continue;
        // Each drink asks for one level above the rage in force, or for level 1 when there is
        // none.
        const BuffPtr rage = enemy->FindBuff(BuffType::potion_enrage);
        combat.buffs.ApplyBuffOnUnit(enemy, enemy, BuffType::potion_enrage,
                                     {.level = rage ? rage->Level + 1 : 1, .duration = kLastingBuff});
    }
    const int percent = combat.hero.talents.GetTalentValue(TalentNames::drinking_problem);
    combat.HealUnit(combat.player, ShareOf(combat.player.MaxHealth(), percent));
}

}  // namespace ninefold
