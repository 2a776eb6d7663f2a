/*
 * Rates the options in a fight, and the talents offered at a level-up, without changing the scene.
 * IsNearlyWon and IsHardFight decide whether mana and potions are worth spending; Urgency combines
 * them with the talent's kind into the number that ChooseCast maximises. ChooseCast and
 * ChoosePotion read the selected enemy, so a target must be chosen before they are called.
 */
#include "playtest/bots/Tactics.h"

#include <algorithm>

#include "run/RunScene.h"

namespace ninefold {
namespace {

// In an ordinary fight four potions or fewer are left alone; a fifth makes one free to use.
constexpr int kPotionsKeptForBosses = 4;
constexpr std::size_t kEnoughActiveTalents = 6;

bool IsOneOf(const Talent& talent, std::initializer_list<TalentNames> names) {
    return std::ranges::find(names, talent.talentName) != names.end();
}

bool Heals(const Talent& talent) {
    using enum TalentNames;
    return IsOneOf(talent, {heal, healing_beam, critical_heal});
}

// A fight that the swings of this turn will end is worth no mana.
bool IsNearlyWon(const CombatController& combat) {
    // Counts on the least damage, so no luck is needed: with 2 attacks left at 15 or more, 30
    // health is nearly won and 31 is not. The product is taken in 64 bits so that it cannot
    // overflow an int.
    return combat.EnemyCount() == 1 &&
           combat.FrontEnemy()->CurrentHealth() <= std::int64_t{combat.attacksLeft} * combat.player.DamageMin();
}

bool IsHardFight(const CombatController& combat) {
    return combat.RoomType != RoomTypes::Normal || combat.player.HealthFraction() < 0.35f;
}

int CoolingTalents(const RunScene& scene) {
    return static_cast<int>(
        std::ranges::count_if(scene.talentBar.Slots(), [](const Talent* talent) { return talent->Cooldown > 1; }));
}

// Higher goes first: healing, then what strengthens the attacks, the attacks, and last what readies them again.
// 0 is not now.
float Urgency(const RunScene& scene, const Talent& talent) {
    using enum TalentNames;
    // The bands must not overlap: 1000, then 500, then attacks capped at 499. kLast is tiny but
    // above 0, or ChooseCast would pass it over.
    constexpr float kFirst = 1000;
    constexpr float kBeforeAttacks = 500;
    constexpr float kLast = 0.01f;
    const CombatController& combat = scene.combat;
    const Player& player = combat.player;
    const float health = player.HealthFraction();
    // The floor of 1 avoids dividing by zero for a hero without mana.
    const float mana = static_cast<float>(player.CurrentMana()) / static_cast<float>(std::max(player.MaxMana(), 1));
    const auto when = [](bool wanted, float urgency) { return wanted ? urgency : 0; };

    if (Heals(talent)) return when(health < 0.7f, kFirst);
    if (talent.talentName == nature_knowledge) return when(mana < 0.8f, kFirst);
    if (talent.talentName == life_tap) return when(mana < 0.25f && health > 0.5f, kFirst);
    // Stands below healing and mana recovery, which are still worth casting when the fight is
    // nearly over.
    if (IsNearlyWon(combat)) return 0;
    if (talent.talentName == cleanse)
        return when(std::ranges::any_of(player.buffs, [](const BuffPtr& buff) { return buff->Base->Negative; }),
                    kFirst);
    if (IsOneOf(talent, {patience, step_into_the_void}))
        return when(IsHardFight(combat) && health > 0.7f, kBeforeAttacks);
    if (IsOneOf(talent, {preparation, adrenaline_rush, archon_form})) return when(CoolingTalents(scene) >= 2, kLast);
    if (talent.UsageType != UsageTypes::ATTACKING || talent.DamageType == DamageTypes::None)
        return when(IsHardFight(combat) || mana > 0.5f, kBeforeAttacks);
    // The 1 keeps a free talent from dividing by zero: a value of 60 for 19 mana rates 3, and 40
    // for nothing rates 40.
    const float valueForMana =
        static_cast<float>(talent.PrimaryValue()) / static_cast<float>(scene.talentBar.ManaCost(talent) + 1);
    // Some mana is kept for the fights that need it.
    return when(IsHardFight(combat) || mana > 0.15f, std::min(valueForMana, kBeforeAttacks - 1));
}

// The buff shows whether the effect is already at work, on the selected enemy if thrown and on the
// hero if drunk.
struct PotionEffect {
    PotionTypes type;
    BuffType buff;
    bool thrown;
};
constexpr PotionEffect kPotionEffects[] = {
    {PotionTypes::fire, BuffType::burn, true},     {PotionTypes::ice, BuffType::slow, true},
    {PotionTypes::poison, BuffType::poison, true}, {PotionTypes::str, BuffType::STR, false},
    {PotionTypes::dex, BuffType::DEX, false},      {PotionTypes::inte, BuffType::INT, false},
    {PotionTypes::armor, BuffType::armor, false},
};

}  // namespace

const Enemy& ChooseTarget(const RunScene& scene) {
    // Damage 9 with 19 health rates 10 / 20 = 0.5 and goes before damage 19 with 99 health, at
    // 0.2. A hidden enemy rates 0 and is chosen only if all are hidden. There must be at least one
    // enemy.
    return *std::ranges::max(scene.combat.GetEnemies(), {}, [](const Enemy* enemy) {
        if (enemy->HasBuff(BuffType::stealth)) return 0.0f;
        return static_cast<float>(enemy->DamageMax() + 1) / static_cast<float>(enemy->CurrentHealth() + 1);
    });
}

int ChooseCast(const RunScene& scene) {
    int best = -1;
    // Only an urgency above 0 wins, so -1 comes back when nothing is worth casting.
    float highest = 0;
    const bool targetHidden = scene.combat.selectedEnemy->HasBuff(BuffType::stealth);
    for (int slot = 0; slot < std::ssize(scene.talentBar.Slots()); ++slot) {
        const Talent& talent = *scene.talentBar.Slots()[slot];
        // Attacks on a hidden target are left out, but healing and strengthening still go ahead.
        if (!scene.talentBar.CanCast(slot) || (targetHidden && talent.UsageType == UsageTypes::ATTACKING)) continue;
        if (const float urgency = Urgency(scene, talent); urgency > highest) {
            highest = urgency;
            best = slot;
        }
    }
    return best;
}

bool NeedsHealingPotion(const RunScene& scene) {
    const Player& player = scene.combat.player;
    // Drinks once nothing would be wasted, or below half health regardless: with 200 health and a
    // potion of 60, at 140 but not at 141.
    return player.MaxHealth() - player.CurrentHealth() >= scene.healingPotion.Value() || player.HealthFraction() < 0.5f;
}

PotionUse ChoosePotion(const RunScene& scene) {
    const CombatController& combat = scene.combat;
    const InventorySlots& slots = scene.inventory.Slots();
    const auto isPotion = [](const ItemPtr& item) { return item && item->IsPotion(); };
    if (IsNearlyWon(combat) ||
        (!IsHardFight(combat) && std::ranges::count_if(slots, isPotion) <= kPotionsKeptForBosses))
        return {};
    const bool drinkingEnrages = std::ranges::any_of(
        combat.GetEnemies(), [](const Enemy* enemy) { return enemy->GetEnemyTalent(EnemyTalentNames::potion_enrage); });
    // With this talent and low health any drink will do, even one whose buff is active or that
    // enrages an enemy.
    const bool needsDrink =
        scene.hero.talents.Owned(TalentNames::drinking_problem) && combat.player.HealthFraction() < 0.5f;
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        if (!isPotion(slots[slot])) continue;
        const auto* effect = std::ranges::find(kPotionEffects, slots[slot]->PotionType, &PotionEffect::type);
        const bool useful = effect->thrown ? !combat.selectedEnemy->HasBuff(effect->buff)
                                           : needsDrink || (!drinkingEnrages && !combat.player.HasBuff(effect->buff));
        // The first useful potion in slot order wins; there is no ranking among them.
        if (useful) return {slot, effect->thrown};
    }
    return {};
}

float TalentAppeal(const RunScene& scene, const Talent& talent) {
    using enum TalentNames;
    if (talent.Usage == Usages::PASSIVE) {
        const bool sustains = IsOneOf(talent, {vampiric_touch, prepared_for_battle, survival_skills, feast_on_corpses,
                                               wound_oils, holy_armor, fortitude, years_of_training, ignore_pain});
        return sustains ? 1.5f : 1;
    }
    if (!scene.combat.CanTalentBeUsedWithCurrentWeapon(talent)) return 0;
    // Judged before the bar's length, so a full bar does not lower the rating of a talent already
    // unlocked.
    if (talent.Unlocked) return talent.UsageType == UsageTypes::ATTACKING ? 1.3f : 0.9f;
    // Mana runs short before a long bar is used up.
    const std::size_t actives = scene.talentBar.Slots().size();
    if (actives >= kEnoughActiveTalents) return 0.6f;
    if (Heals(talent)) return 1.6f;
    if (talent.UsageType != UsageTypes::ATTACKING || talent.DamageType == DamageTypes::None) return 0.8f;
    // With fewer than three active talents an attack outranks even healing at 1.6; from three on
    // it falls to 1.1.
    return actives < kEnoughActiveTalents / 2 ? 1.8f : 1.1f;
}

}  // namespace ninefold
