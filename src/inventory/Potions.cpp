/*
 * Turns a potion into timed buffs on the hero, and works out the separate healing potion.
 * DrinkPotion settles how many drinks there are and how long they last, Drink maps each kind to
 * one buff, and the stats are updated once after the last drink. UseHeatlhPotion and
 * GetHealingPotionValue both start from BaseHealing, so a change there reaches the heal and the
 * reported figure alike.
 */
#include "inventory/Potions.h"

#include "combat/CombatController.h"
#include "model/Consumables.h"
#include "model/HeroState.h"
#include "model/Numbers.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int kBattleMasterTurns = 6;
constexpr int kResistLevelsPerPotionLevel = 2;
constexpr int kHealingPotionPercent = 25;

void Drink(PotionTypes kind, int potionLevel, int duration, const RunContext& run) {
    // Resists grow by buff level and ignore potion power: a level 3 potion gives buff level 6. The
    // other kinds carry a value instead: level 3 with a potion power of 4 gives 12.
    const BuffTerms resist{.level = kResistLevelsPerPotionLevel * potionLevel, .duration = duration};
    const BuffTerms stat{.duration = duration, .value = SaturatingMultiply(potionLevel, run.player.PotionPower())};
    const auto apply = [&](BuffType type, const BuffTerms& terms) {
        run.combat.buffs.ApplyBuffOnUnit(&run.player, &run.player, type, terms);
    };
    switch (kind) {
        case PotionTypes::none: return;
        case PotionTypes::fire: return apply(BuffType::fire_resist, resist);
        case PotionTypes::ice: return apply(BuffType::ice_resist, resist);
        case PotionTypes::poison: return apply(BuffType::poison_resist, resist);
        case PotionTypes::str: return apply(BuffType::STR, stat);
        case PotionTypes::dex: return apply(BuffType::DEX, stat);
        case PotionTypes::inte: return apply(BuffType::INT, stat);
        case PotionTypes::armor: return apply(BuffType::armor, stat);
    }
}

int BaseHealing(const RunContext& run) {
    // The talent adds to the percentage, not to the result: 200 health and a talent value of 5
    // give 30%, so 60.
    return PercentOf(run.player.MaxHealth(),
                     kHealingPotionPercent + run.hero.talents.GetTalentValue(TalentNames::fast_metabolism));
}

}  // namespace

void DrinkPotion(const Item& potion, const RunContext& run) {
    const Talent* battleMaster = run.hero.talents.Owned(TalentNames::battle_master);
    const int drinks = 1 + (battleMaster ? battleMaster->PrimaryValue() : 0);
    // The talent replaces the base number of turns; the unlocked turns are added in either case.
    const int duration =
        SaturatingAdd(battleMaster ? kBattleMasterTurns : kPotionTurns, run.game.PotionDurationUnlocked);
    for (int drink = 0; drink < drinks; ++drink) {
        // Only the second drink is of a random kind, and it may deliberately be none.
        const PotionTypes kind = drink == 1 ? run.game.random.Pick(EnumValues<PotionTypes>) : potion.PotionType;
        Drink(kind, potion.ConsumableLevel, duration, run);
    }
    UpdateAllStats(run);
    run.combat.PlayerUsedAPotion();
}

void UseHeatlhPotion(const RunContext& run) {
    // Passes the amount without healing power, which GetHealingPotionValue adds for its own
    // result.
    run.combat.HealUnit(run.player, BaseHealing(run));
    run.combat.visuals.CreateVisualEffect(Effects::Heal, run.player);
}

int GetHealingPotionValue(const RunContext& run) {
    return AddPercent(BaseHealing(run), run.player.HealingPower());
}

}  // namespace ninefold
