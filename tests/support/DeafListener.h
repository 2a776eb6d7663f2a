/*
 * Answers combat callbacks by doing nothing, and the question about rooms with zero, so a fight
 * can run without the controllers that would react to it. Arena overrides the callbacks its tests
 * watch, while HeroRig takes them all as they are.
 */
#pragma once

#include "combat/CombatListener.h"

namespace ninefold {

// A fight sets nothing off, but for what a fixture overrides.
struct DeafListener : CombatListener {
    void UpgradeSkill(WeaponTypes, WeaponSpeed) override {}
    void UpdateSkillProg(SkillType, int) override {}
    void AddXP(int) override {}
    void UpdateCooldowns() override {}
    void ResetCharges() override {}
    void ReduceCooldownOfRandomTalent(int) override {}
    void AddTalentCharge(Talent&) override {}
    void IncreaseProgressOfEquippedTalismans() override {}
    void OnDamagedTalismans() override {}
    void UpdateAllStats() override {}
    void GiveRoomRewards(RoomTypes) override {}
    void CurrentRoomCleared() override {}
    void BossBeaten() override {}
    void SaveRun() override {}
    int GetSacPathRoomsCleared() const override { return 0; }
};

}  // namespace ninefold
