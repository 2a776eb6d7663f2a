#pragma once

#include <vector>

#include "combat/BuffController.h"
#include "combat/CombatListener.h"
#include "combat/EnemyController.h"
#include "combat/FightState.h"
#include "combat/LogsController.h"
#include "combat/Player.h"
#include "combat/TurnLoop.h"
#include "combat/VisualEffects.h"
#include "model/HeroState.h"
#include "model/RunStatistics.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"

namespace ninefold {

class MainGameController;

// The share of its health at which an enemy can be executed.
inline constexpr float kExecuteHealth = 0.25f;

// Melee attacks need a melee weapon, and shots a bow.
bool SuitsWeapon(const Talent& talent, WeaponTypes weapon);

// The fights of one run: their state, and the actions that the rest of the game may take in them.
// The rules are in its neighbours, each named for what it does.
class CombatController {
public:
    // Only keeps the listener, which need not be constructed yet.
    CombatController(MainGameController& mainGame, Scheduler& scheduler, HeroState& heroState,
                     RunStatistics& runStatistics, Levels& levels, CombatListener& combatListener);
    CombatController(const CombatController&) = delete;
    CombatController& operator=(const CombatController&) = delete;

    // Starts the fight of a Normal, Elite, Boss or Sacrificial room. The hero must hold a weapon.
    void InitiateNewRoom(RoomTypes roomType);
    void EnteringNewLevel() { state.soulkeeperUsed = false; }
    // Forced, it abandons the run, and nothing can rescue the hero.
    void KillPlayer(bool force);

    // The hero lives, has the turn and an enemy, and is not channelling a spell.
    bool IsHeroTurnOpen() const;
    bool CanAttack() const;
    void PlayerAttackingEnemy();
    bool CanEndTurn() const { return IsHeroTurnOpen(); }
    void EndTurn();
    void EnemySelected(const Enemy& enemy);

    // The turn, the weapon, the mana and the target allow it. Cooldowns and charges are the talent bar's.
    bool CanCast(const Talent& talent) const;
    // The same, but it shows "Need mana!" when that is what is missing.
    bool CanTalentBeUsed(const Talent& talent) const;
    bool CanTalentBeUsedWithCurrentWeapon(const Talent& talent) const;
    int GetManaCost(const Talent& talent) const;
    void TalentUsed(Talent& talent);
    // A talisman's spell, for a percentage of the weapon's damage.
    void CastTalentAtRandom(const Talent& talent, int talentDamage);
    int CalculateAbilityPowerBonus(const TalentBase& talent) const;

    // The caller uses the potion up.
    bool CanThrowPotion() const { return selectedEnemy != nullptr && !player.Dead; }
    void ThrowPotionAtEnemy(const Item& potion);
    void PlayerUsedAPotion();

    // Every heal and every gain of mana, in a fight or not.
    void HealUnit(Unit& unit, int amount, bool showText = true);
    void RestoreMana(int amount);

    // The living enemies in turn order: a copy, so it can be walked while they die.
    std::vector<Enemy*> GetEnemies() const;
    int EnemyCount() const;
    // Those that live now and still do when their turn comes.
    void ForEachEnemy(auto act) const {
        for (Enemy* enemy : GetEnemies()) {
            if (!enemy->Dead) act(enemy);
        }
    }
    // Both are null when none lives.
    Enemy* FrontEnemy() const;
    Enemy* RandomEnemy();
    // The front enemy. With none alive the last one chosen stays chosen, and only the marker leaves it.
    void SelectNewEnemy();
    // The chosen enemy while it lives: the one over which the marker stands.
    const Enemy* MarkedEnemy() const;

    MainGameController& game;
    Random& random;
    Scheduler& clock;
    HeroState& hero;
    RunStatistics& statistics;
    CombatListener& listener;

    std::vector<Unit*> aliveUnits;  // in turn order, in which the hero need not be first
    Player player;
    BuffController buffs;
    EnemyController enemies;
    VisualEffects visuals;
    LogsController logs;
    TurnLoop turns{*this};
    FightState state;

    bool InCombat = false;  // until the room is cleared, a moment after the last kill
    RoomTypes RoomType = RoomTypes::Normal;
    Enemy* selectedEnemy = nullptr;
    int attacksLeft = 0;
    int RewardMultiplayer = 0;  // percent; falls with every turn that the fight takes
    bool SacFinished = false;

    Signal<> OnPlayerKill;  // once, for a death or an abandoned run
    Signal<> GameOver;      // follows it when SacFinished
};

}  // namespace ninefold
