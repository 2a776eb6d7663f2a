#pragma once

#include "model/Classes.h"
#include "model/ItemBase.h"
#include "model/RoomTypes.h"

namespace ninefold {

struct Talent;

// What a fight sets off in the rest of the run.
class CombatListener {
public:
    virtual ~CombatListener() = default;

    virtual void UpgradeSkill(WeaponTypes weaponType, WeaponSpeed weaponSpeed) = 0;
    virtual void UpdateSkillProg(SkillType skill, int amount) = 0;
    virtual void AddXP(int amount) = 0;

    // A hero turn begins: the talents' cooldowns and the healing potion's count down.
    virtual void UpdateCooldowns() = 0;
    virtual void ResetCharges() = 0;
    virtual void ReduceCooldownOfRandomTalent(int turns) = 0;
    virtual void AddTalentCharge(Talent& talent) = 0;

    virtual void IncreaseProgressOfEquippedTalismans() = 0;
    virtual void OnDamagedTalismans() = 0;

    // The hero's ability power or thorns may have changed.
    virtual void UpdateAllStats() = 0;

    // A won fight calls these in this order. All but SaveRun come even if the hero fell along with the last enemy.
    virtual void GiveRoomRewards(RoomTypes roomType) = 0;
    virtual void CurrentRoomCleared() = 0;
    virtual void BossBeaten() = 0;  // its blessing, and the way to the next level
    virtual void SaveRun() = 0;

    virtual int GetSacPathRoomsCleared() const = 0;
};

}  // namespace ninefold
