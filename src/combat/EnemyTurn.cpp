/*
 * Plays out one enemy's turn against the hero. ActionQueue first finds out whether a stun or slow
 * costs the turn, then lets the active talents whose count has run down act, and ends with an
 * attack if the enemy still lives and can deal damage. Talents work through the combat object's
 * buff and enemy controllers, while the attack goes through the damage pipeline. The talent counts
 * are kept in the enemy between turns.
 */
#include "combat/EnemyTurn.h"

#include <algorithm>

#include "combat/DamagePipeline.h"
#include "combat/HeroNumbers.h"

namespace ninefold {
namespace {

// Shared by the random debuff, burning skin and the beast's debuffs, which ignore the talent's own
// Duration.
constexpr int kDebuffTurns = 3;
constexpr int kBeastDebuffValue = 30;
constexpr int kMildSlow = 2;
constexpr int kRandomDebuffLevel = 5;  // one more on the sacrificial path
constexpr int kStealthLevel = 5;

// Indexed by the beast's current type, so the entries must stay in the order of that enum; moving
// one gives a beast the wrong debuff.
constexpr EnumArray<BeasOfChaosTypes, BuffType> kBeastDebuffs{
    {BuffType::drain_life, BuffType::burn, BuffType::poison, BuffType::mana_burn}};

// A stun is certain and needs no draw, so it is asked about first.
bool MissesTurn(CombatController& combat, const Enemy& enemy) {
    if (enemy.HasBuff(BuffType::stun)) {
        combat.visuals.CreateCombatText("Stunned!", enemy, CColors::TurnMissed);
        combat.logs.LogMissedTurn(enemy, "stun");
        return true;
    }
    // Each slow gets its own draw, and the first that succeeds ends the search, so a lost turn is
    // announced and logged once however many slows there are.
    return std::ranges::any_of(enemy.buffs, [&](const BuffPtr& buff) {
        return buff->Type == BuffType::slow && RollMissedTurn(combat, enemy, *buff);
    });
}

// Nothing filters out the healer, so it is no special case among the candidates. If nobody is
// hurt, it returns before drawing or showing anything, yet the caller still restarts the talent's
// cooldown.
void HealAnAlly(CombatController& combat, const Enemy& healer, int amount) {
    std::vector<Enemy*> damaged = combat.GetEnemies();
    std::erase_if(damaged, [](const Enemy* enemy) { return enemy->CurrentHealth() >= enemy->MaxHealth(); });
    if (damaged.empty()) return;
    Enemy& patient = *combat.random.Pick(damaged);
    combat.HealUnit(patient, amount);
    combat.visuals.CreateVisualEffect(Effects::Heal, patient);
    combat.visuals.PlayTalentParticles(healer);
}

void UseTalent(CombatController& combat, Enemy& enemy, const EnemyTalent& talent) {
    const bool sacrificial = combat.RoomType == RoomTypes::Sacrificial;
    const int harsher = sacrificial ? 2 : 1;
    const int turns = talent.Duration;
    // On the sacrificial path a primary value of 15 becomes 30 here, with the duration unchanged.
    // Stealth works the other way round: it doubles its turns and keeps its level.
    const BuffTerms doubled{.duration = turns, .value = SaturatingMultiply(talent.PrimaryValue, harsher)};
    const auto cast = [&](Unit& target, BuffType type, const BuffTerms& terms) {
        combat.buffs.ApplyBuffOnUnit(&enemy, &target, type, terms);
    };
    Player& hero = combat.player;

    using enum EnemyTalentNames;
    switch (talent.TalentName) {
        case thorns: return cast(enemy, BuffType::thorns, {.duration = turns, .value = talent.PrimaryValue});
        case heal: return HealAnAlly(combat, enemy, talent.PrimaryValue);
        case random_debuff:
            return PutRandomDebuffOnHero(combat, &enemy, kRandomDebuffLevel + (sacrificial ? 1 : 0), kDebuffTurns);
        case stealth: return cast(enemy, BuffType::stealth, {.level = kStealthLevel, .duration = turns * harsher});
        case mana_burn: return cast(hero, BuffType::mana_burn, {.duration = turns});
        case increase_damage: return cast(enemy, BuffType::damage, doubled);
        case curse_of_agony: return cast(hero, BuffType::curse_of_agony, doubled);
        case drain_life: return cast(hero, BuffType::drain_life, doubled);
        case burning_skin:
            return cast(hero, BuffType::skin_burn, {.duration = kDebuffTurns, .value = talent.PrimaryValue});
        case create_spider: return combat.enemies.CreateSpider();
        case phoenix_revival: return combat.enemies.RespawnPhoenix(enemy);
        case beast_debuffs:
            if (!enemy.Beast) return;
            combat.visuals.SetAnimation(enemy, Animations::Skill);
            return cast(hero, kBeastDebuffs[enemy.Beast->CurrentType],
                        {.duration = kDebuffTurns, .value = kBeastDebuffValue});
        default: return;  // the passive ones act where they are read
    }
}

// TalentCooldowns runs parallel to the talents by index. Dead is read again before each talent, so
// an enemy that dies during one uses no more.
void UseDueTalents(CombatController& combat, Enemy& enemy) {
    for (std::size_t i = 0; i < enemy.Base.talents.size() && !enemy.Dead; ++i) {
        const EnemyTalent& talent = enemy.Base.talents[i];
        // The order of the tests matters: a passive talent is skipped before its counter is
        // touched. A counter of 3 goes to 2 and 1 on two turns, and the talent acts on the third,
        // when it reaches 0.
        if (talent.Usage != Usages::ACTIVE || --enemy.TalentCooldowns[i] > 0) continue;
        UseTalent(combat, enemy, talent);
        enemy.TalentCooldowns[i] = talent.Cooldown;
    }
}

// What an archer looses shows its element.
std::optional<Effects> ArrowOf(DamageAttributes attribute) {
    // An element without a case here gives no projectile; the hit itself does not depend on it.
    switch (attribute) {
        case DamageAttributes::Fire: return Effects::Fireball;
        case DamageAttributes::Ice: return Effects::Frostbolt;
        case DamageAttributes::Poison: return Effects::Poisonbolt;
        case DamageAttributes::Piercing: return Effects::Arrow;
        default: return std::nullopt;
    }
}

std::optional<Effects> ProjectileOf(const Enemy& enemy) {
    switch (enemy.Base.AttackType) {
        case AttackTypes::Fireball: return Effects::Fireball;
        case AttackTypes::Shadowbolt: return Effects::Shadowbolt;
        case AttackTypes::Frostbolt: return Effects::Frostbolt;
        case AttackTypes::Arrow: return ArrowOf(enemy.DamageAttribute);
        default: return std::nullopt;
    }
}

// The hit lands at once; the blow that shows it follows.
void AttackPlayer(CombatController& combat, Enemy& enemy) {
    Attack attack = RollAttack(combat, enemy, RollDamage(combat.random, enemy), enemy.DamageAttribute);
    DamageUnit(combat, &combat.player, enemy, attack);
    combat.visuals.SetAnimation(enemy, Animations::Attack);
    if (const auto projectile = ProjectileOf(enemy))
        combat.visuals.CreateVisualEffect(*projectile, enemy, &combat.player);
}

}  // namespace

void ActionQueue(CombatController& combat, Enemy& enemy) {
    if (MissesTurn(combat, enemy)) return;
    // Reached only when the turn is not missed, so a stunned or slowed enemy's cooldowns stand
    // still for that turn.
    UseDueTalents(combat, enemy);
    // Dead is asked again because a talent has just run. An enemy whose greatest damage is 0 only
    // uses talents, with no attack roll or animation.
    if (!enemy.Dead && enemy.DamageMax() != 0) AttackPlayer(combat, enemy);
}

bool RollMissedTurn(CombatController& combat, const Unit& unit, const Buff& slow) {
    // The buff's value is the chance in percent: at 30, a draw of 29 loses the turn and a draw of
    // 30 keeps it.
    if (combat.random.Percent() >= slow.Value) return false;
    combat.visuals.CreateCombatText("Missed turn!", unit, CColors::TurnMissed);
    combat.logs.LogMissedTurn(unit, "slow");
    return true;
}

// The caster may be null, as it is for the debuff that opens a sacrificial fight. With level 5
// asked for, a drawn slow gets level 2 and any other debuff gets 5.
void PutRandomDebuffOnHero(CombatController& combat, Enemy* caster, int level, int duration) {
    const BuffType type = combat.random.Pick(combat.buffs.GetNegativeBuffs());
    combat.buffs.ApplyBuffOnUnit(caster, &combat.player, type,
                                 {.level = type == BuffType::slow ? kMildSlow : level, .duration = duration});
}

}  // namespace ninefold
