/*
 * Fills rooms with enemies and swaps or transforms some of them during the fight. Each way of
 * spawning ends in CreateEnemy, which stores the enemy in enemies_ and puts its pointer at the end
 * of aliveUnits; removal undoes just the second part. Counters for the sacrificial path and the
 * phoenix carry over between spawns and set their strength, so they must be raised before the
 * enemies are made. What a seed produces depends on the order of the random draws, so moving or
 * skipping one changes the rooms that follow.
 */
#include "combat/EnemyController.h"

#include <algorithm>
#include <cmath>

#include "combat/CombatController.h"
#include "combat/Levels.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int normalRoomEliteChance = 10;
constexpr int SACPATH_ROOMS_UNTIL_BOSSES = 7;
constexpr int kRoomsBeforeBeast = 10;
constexpr int kPowerPerBossTrio = 2;
constexpr int kBeastSpot = 1;
constexpr float kBossPaceSpread = 0.3f;

constexpr std::array kEliteTypes = {EliteTypes::Fire, EliteTypes::Ice, EliteTypes::Poison, EliteTypes::Thorns};
constexpr std::array kSwampBossParts = {EliteTypes::Fire, EliteTypes::Thorns, EliteTypes::Poison};
constexpr std::array kBeastTypes = {BeasOfChaosTypes::Fire, BeasOfChaosTypes::Ice, BeasOfChaosTypes::Poison,
                                    BeasOfChaosTypes::Shadow};

// Called for enemies from a pool, not for bosses or those added during a fight.
void AddPassiveLifeSteal(Enemy& enemy) {
    for (const EnemyTalent& talent : enemy.Base.talents) {
        if (talent.Usage == Usages::PASSIVE && talent.TalentName == EnemyTalentNames::lifesteal)
            enemy.LifeSteal.AddModifier({static_cast<float>(talent.PrimaryValue), StatModType::Flat, {}});
    }
}

}  // namespace

void EnemyController::CreateEnemies(RoomTypes roomType) {
    switch (roomType) {
        case RoomTypes::Sacrificial: return CreateSacrificialEnemies();
        case RoomTypes::Elite: return CreateFromPool(roomType, kEnemySpots);
        case RoomTypes::Normal: return CreateFromPool(roomType, RollNormalRoomCount());
        default: return CreateFromPool(roomType, 1);
    }
}

// Each part of a boss is an enemy of its own, with its own health. With several parts the part's
// index is its spot, and a single one takes its first preferred position; on the sacrificial path
// the caller's position overrides both.
void EnemyController::CreateBoss(RoomTypes roomType, int position, SpecialNames forced) {
    const EnemyBase& base = *combat_.random.Pick(BossCandidates(roomType, forced));
    const int parts = static_cast<int>(base.PartTemplates.size());
    const bool swampBoss = combat_.statistics.CurrentLevel == 1 && levels_.CurrentLevel().IDName == IDNames::Swamp;
    for (int part = 0; part < parts; ++part) {
        const int ownSpot = parts > 1 ? part : base.PrefferedPositions.at(0);
        // The pace lies between 0.7 and 1.3 and is drawn just for bosses that move from the root.
        const float pace = base.MovesFromRoot ? 1 + combat_.random.Real(-kBossPaceSpread, kBossPaceSpread) : 1;
        Enemy& boss = CreateEnemy(base, {.spot = roomType == RoomTypes::Sacrificial ? position : ownSpot,
                                         .part = part,
                                         .boss = true,
                                         .sacrificialLevel = sacrificialPathBossPower_,
                                         .animatorSpeed = pace});
        // SetEliteType gives the part its type and attack attribute without the elite's extra
        // damage and health.
        if (swampBoss && part < std::ssize(kSwampBossParts)) boss.SetEliteType(kSwampBossParts[part]);
    }
}

Enemy& EnemyController::CreateAdditionalEnemy(const EnemyBase& base) {
    Enemy& enemy =
        CreateEnemy(base, {.spot = base.PrefferedPositions.at(0), .sacrificialLevel = sacrificialRoomsCleared_});
    // Reversing the whole order brings the newcomer to the front: hero, A and the new B become B,
    // A, hero.
    std::ranges::reverse(combat_.aliveUnits);
    return enemy;
}

// Pointers and references to the new enemy are kept, so enemies_ must not move its elements as it
// grows. The phoenix power goes into every spawn, but Enemy applies it to a phoenix alone.
Enemy& EnemyController::CreateEnemy(const EnemyBase& base, Spawn spawn) {
    spawn.phoenixPower = phoenixPower_;
    Enemy& enemy = enemies_.emplace_back(base, spawn);
    combat_.aliveUnits.push_back(&enemy);
    if (base.SpecialName == SpecialNames::Beast) enemy.Beast.emplace();
    return enemy;
}

void EnemyController::RemoveEnemy(Enemy& enemy) {
    // KillUnit has already marked its victims, but an egg that hatches through RespawnPhoenix gets
    // here without it.
    enemy.Dead = true;
    std::erase(combat_.aliveUnits, &enemy);
}

void EnemyController::CreateSpider() {
    const EnemyBase& spider = *combat_.game.catalogue.BroodmotherSpider;
    if (combat_.RoomType != RoomTypes::Sacrificial && !Lives(spider)) CreateAdditionalEnemy(spider);
}

void EnemyController::TurnPhoenixIntoEgg(Enemy& phoenix) {
    combat_.visuals.CreateVisualEffect(Effects::PhoenixTranstition, phoenix);
    RemoveEnemy(phoenix);
    const EnemyBase& eggBase = *combat_.game.catalogue.PhoenixEgg;
    // Talent cooldowns start at zero, so the egg's first talent is put on its full cooldown here.
    // If an egg already lives, no second one appears.
    if (!Lives(eggBase)) CreateAdditionalEnemy(eggBase).TalentCooldowns.at(0) = eggBase.talents.at(0).Cooldown;
    combat_.SelectNewEnemy();
    combat_.turns.PassTurnToHero(phoenix);
}

void EnemyController::RespawnPhoenix(Enemy& egg) {
    // Raised before CreateBoss, because CreateEnemy copies it into the spawn. Going from 1 to 2
    // doubles the template's damage and health outside the sacrificial path.
    ++phoenixPower_;
    combat_.visuals.CreateVisualEffect(Effects::PhoenixTranstition, egg);
    RemoveEnemy(egg);
    CreateBoss(combat_.RoomType, 0, SpecialNames::Phoenix);
    combat_.SelectNewEnemy();
    combat_.turns.PassTurnToHero(egg);
}

void EnemyController::StartBeastOfChaos() {
    for (Enemy* enemy : combat_.GetEnemies()) {
        if (enemy->Beast) SetNewType(*enemy);
    }
}

void EnemyController::HealthChanged(Enemy& enemy) {
    if (!enemy.Beast) return;
    // The last point starts at 9, so 87 percent health rounds to 9 and changes nothing, while 84
    // rounds to 8 and does. A drop from there to 31 percent gives a single change, at 3. Healing
    // does not raise the point, so tenths already passed do not count again.
    const int tenths = static_cast<int>(std::nearbyint(enemy.HealthFraction() * 10));
    if (tenths >= enemy.Beast->lastTransformPoint) return;
    enemy.Beast->lastTransformPoint = tenths;
    SetNewType(enemy);
}

// Rebuilds both counters as if the rooms had just been played. None cleared gives -1 for both,
// which the next sacrificial room raises to 0 for the first. Nine cleared include two boss trios,
// giving 8 and -1 + 2 * 2 = 3.
void EnemyController::RestoreSacrificialPath(int roomsCleared) {
    sacrificialRoomsCleared_ = kNotSacrificial + std::max(roomsCleared, 0);
    const int trios = std::max(roomsCleared - SACPATH_ROOMS_UNTIL_BOSSES, 0);
    sacrificialPathBossPower_ = kNotSacrificial + kPowerPerBossTrio * trios;
}

void EnemyController::CreateSacrificialEnemies() {
    ++sacrificialRoomsCleared_;
    if (combat_.listener.GetSacPathRoomsCleared() >= kRoomsBeforeBeast && combat_.game.AreAllPrimalWeaponsDelivered())
        return CreateBoss(RoomTypes::Sacrificial, kBeastSpot, SpecialNames::Beast);
    // The counter starts at 0, so the first seven rooms draw from the pool and the eighth is the
    // first with three bosses. The beast is checked earlier and comes without a rise in boss
    // power.
    if (sacrificialRoomsCleared_ < SACPATH_ROOMS_UNTIL_BOSSES)
        return CreateFromPool(RoomTypes::Sacrificial, kEnemySpots);

    sacrificialPathBossPower_ += kPowerPerBossTrio;
    for (int spot = 0; spot < kEnemySpots; ++spot) CreateBoss(RoomTypes::Sacrificial, spot, SpecialNames::None);
}

void EnemyController::CreateFromPool(RoomTypes roomType, int count) {
    Random& random = combat_.random;
    const bool sacrificial = roomType == RoomTypes::Sacrificial;
    const auto pool = sacrificial ? std::span(combat_.game.catalogue.enemyBases) : levels_.GetEnemyPool();
    for (int spot = 0; spot < count; ++spot) {
        const EnemyBase& base = *random.Pick(pool);
        // The roll stands first so that || cannot skip it: each enemy uses one draw here even
        // where being elite is certain.
        const bool elite = random.Percent() < normalRoomEliteChance || sacrificial || roomType == RoomTypes::Elite;
        AddPassiveLifeSteal(CreateEnemy(base, {.spot = spot,
                                               .elite = elite ? random.Pick(kEliteTypes) : EliteTypes::None,
                                               .sacrificialLevel = sacrificialRoomsCleared_}));
    }
}

// The draws with a single outcome are deliberate: they are part of what a seed gives.
int EnemyController::RollNormalRoomCount() {
    Random& random = combat_.random;
    // The upper bound is exclusive, so this is 3. Rooms hold 1 enemy before five are cleared, 1 or
    // 2 before eight, 2 or 3 before twelve, and 3 from then on.
    const int fullRoom = random.Range(3, 4);
    const int roomsCleared = combat_.statistics.roomsCleared;
    if (roomsCleared < 5) return random.Range(1, 2);
    if (roomsCleared < 8) return random.Range(1, 3);
    if (roomsCleared < 12) return random.Range(2, 4);
    return fullRoom;
}

// A forced name that is found gives a list of one, so the caller's pick has a single outcome. One
// that is not found falls through to the ordinary bosses for the room.
std::vector<const EnemyBase*> EnemyController::BossCandidates(RoomTypes roomType, SpecialNames forced) const {
    if (forced == SpecialNames::Beast) {
        for (const EnemyBase* special : combat_.game.catalogue.SpecialEnemies) {
            if (special->SpecialName == forced) return {special};
        }
    }
    if (forced != SpecialNames::None) {
        if (const EnemyBase* named = levels_.GetEnemyBaseWithName(forced)) return {named};
    }
    return roomType == RoomTypes::Sacrificial ? levels_.GetSacrificialPathBosses() : levels_.GetBossPool();
}

// Compares addresses, not names, so it recognises enemies made from this very template object.
bool EnemyController::Lives(const EnemyBase& base) const {
    return std::ranges::any_of(combat_.GetEnemies(), [&](const Enemy* enemy) { return &enemy->Base == &base; });
}

// The draw may give the current type again, and the signal is sent all the same. The enemy must
// have its Beast state, which both callers check.
void EnemyController::SetNewType(Enemy& beast) {
    beast.Beast->CurrentType = combat_.random.Pick(kBeastTypes);
    combat_.visuals.BeastTransformed.Emit(beast);
}

}  // namespace ninefold
