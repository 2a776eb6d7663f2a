#pragma once

#include <deque>
#include <vector>

#include "combat/Enemy.h"
#include "model/RoomTypes.h"

namespace ninefold {

class CombatController;
class Levels;

// Brings enemies into the fight and takes them out. It owns every enemy of the run scene, dead ones included.
class EnemyController {
public:
    EnemyController(CombatController& combat, Levels& levels) : combat_(combat), levels_(levels) {}

    void CreateEnemies(RoomTypes roomType);
    void CreateBoss(RoomTypes roomType, int position, SpecialNames forced);
    // Deliberately reverses the turn order.
    Enemy& CreateAdditionalEnemy(const EnemyBase& base);
    // Puts one enemy at the end of the turn order.
    Enemy& CreateEnemy(const EnemyBase& base, Spawn spawn);
    void RemoveEnemy(Enemy& enemy);

    void CreateSpider();
    void TurnPhoenixIntoEgg(Enemy& phoenix);
    void RespawnPhoenix(Enemy& egg);
    // The beast takes its first element once the fight has begun, after every draw of the fight's start.
    void StartBeastOfChaos();
    void HealthChanged(Enemy& enemy);

    // For a run resumed on the sacrificial path: the difficulty that follows from its cleared rooms.
    void RestoreSacrificialPath(int roomsCleared);

private:
    void CreateSacrificialEnemies();
    void CreateFromPool(RoomTypes roomType, int count);
    int RollNormalRoomCount();
    std::vector<const EnemyBase*> BossCandidates(RoomTypes roomType, SpecialNames forced) const;
    bool Lives(const EnemyBase& base) const;
    void SetNewType(Enemy& beast);

    CombatController& combat_;
    Levels& levels_;
    std::deque<Enemy> enemies_;
    int sacrificialRoomsCleared_ = kNotSacrificial;  // rooms entered, less one
    int sacrificialPathBossPower_ = kNotSacrificial;
    int phoenixPower_ = 1;
};

}  // namespace ninefold
