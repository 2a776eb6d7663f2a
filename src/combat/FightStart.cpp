/*
 * Opens a fight in a fixed order that its later steps lean on. The hero is refreshed and the
 * glaive bonus lent before the enemies come in; the mark, the curses and focus follow, because
 * they pick from those enemies or count them. After that the attack count is set and the talismans
 * take effect, and the turn handling starts. The beast of chaos goes last.
 */
#include "combat/FightStart.h"

#include "combat/EnemyTurn.h"
#include "combat/FightBonuses.h"
#include "combat/HeroNumbers.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int kBlessHealingChance = 20;
constexpr int kBlessHealingDivisor = 10;  // of the maximum health
constexpr int kFullReward = 100;
constexpr int kCurseMasterLevel = 3;
constexpr int kCurseMasterTurns = 6;
constexpr int kStatTalismanTurns = 10;
constexpr int kSacrificialDebuffLevel = 5;
constexpr int kSacrificialDebuffTurns = 8;
constexpr std::array kAttributeBuffs = {BuffType::STR, BuffType::DEX, BuffType::INT};

void RefreshHero(CombatController& combat) {
    Player& player = combat.player;
    if (const Talent* prepared = Owned(combat, TalentNames::prepared_for_battle)) {
        HealHeroVisibly(combat, PercentOf(player.MaxHealth(), prepared->PrimaryValue()));
        combat.RestoreMana(PercentOf(player.MaxMana(), prepared->SecondaryValue()));
    }
    combat.RestoreMana(
        ShareOf(player.MaxMana(), combat.hero.talismans.GetEquippedTalismanValue(TalismanNames::CombatStartMana)));
    // The draw comes second, so a hero without the blessing uses up no random number.
    if (combat.hero.effects.IsEffectActive(EffectNames::BlessHealing) && combat.random.Percent() < kBlessHealingChance)
        combat.HealUnit(player, player.MaxHealth() / kBlessHealingDivisor);
}

void BringInEnemies(CombatController& combat) {
    if (combat.RoomType == RoomTypes::Boss) {
        combat.enemies.CreateBoss(RoomTypes::Boss, 0, SpecialNames::None);
    } else {
        combat.enemies.CreateEnemies(combat.RoomType);
    }
    // Needed after either branch, as the enemies to choose from have only now been created.
    combat.SelectNewEnemy();
}

void ApplyHuntersMark(CombatController& combat) {
    if (const Talent* mark = Owned(combat, TalentNames::hunters_mark))
        Afflict(combat, combat.RandomEnemy(), BuffType::hunters_mark, TermsOf(*mark, kLastingBuff));
}

// The talent's value is the number of curses for each enemy, so 0 does nothing. A value of 2
// against three enemies casts six, and shadow embrace grows six times.
void ApplyCurseMaster(CombatController& combat) {
    const int curses = combat.hero.talents.GetTalentValue(TalentNames::curse_master);
    for (Enemy* enemy : combat.GetEnemies()) {
        for (int i = 0; i < curses; ++i) {
            // Grows before the curse is cast, so even the first curse finds the intellect buff in
            // place if the talent is unlocked.
            ApplyShadowEmbraceBonus(combat);
            Afflict(combat, enemy, combat.random.Pick(combat.buffs.GetNegativeBuffs()),
                    {.level = kCurseMasterLevel, .duration = kCurseMasterTurns});
        }
    }
}

void ApplyStatTalismans(CombatController& combat) {
    constexpr TalismanNames kName = TalismanNames::CombatStartStatBuff;
    const WornTalismans& talismans = combat.hero.talismans;
    // Each talisman draws its own attribute, so two of them may land on the same one. The value is
    // looked up by name and is the same for each.
    for (int i = talismans.GetNumberOfEquippedTalismansOfType(kName); i > 0; --i) {
        BuffHero(combat, combat.random.Pick(kAttributeBuffs),
                 {.duration = kStatTalismanTurns,
                  .source = Source::Of(talismans.GetTalismanWithName(kName)),
                  .value = Truncate(talismans.GetEquippedTalismanValue(kName))});
    }
}

}  // namespace

void StartFight(CombatController& combat, RoomTypes roomType) {
    // The file is gone while the fight lasts; clearing the room with the hero alive saves the run
    // again.
    combat.game.saves.RemoveSavedRunFile();
    combat.RoomType = roomType;
    RefreshHero(combat);
    LendWarGlaiveBonus(combat);
    BringInEnemies(combat);
    ApplyHuntersMark(combat);
    ApplyCurseMaster(combat);
    // Counts the enemies, so it has to follow BringInEnemies; any earlier and the count would not
    // be this room's.
    ApplyFocus(combat);
    combat.InCombat = true;
    combat.attacksLeft = WeaponSpeedOf(combat.hero.worn);
    combat.state.attackInFlight = false;
    ApplyStatTalismans(combat);
    // No enemy casts this one, hence the null caster.
    if (roomType == RoomTypes::Sacrificial)
        PutRandomDebuffOnHero(combat, nullptr, kSacrificialDebuffLevel, kSacrificialDebuffTurns);
    combat.RewardMultiplayer = kFullReward;
    combat.turns.StartFight();
    combat.enemies.StartBeastOfChaos();
}

}  // namespace ninefold
