#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/Unit.h"
#include "model/EnemyBase.h"

namespace ninefold {

NINEFOLD_ENUM(EliteTypes, None, Fire, Ice, Poison, Thorns);
NINEFOLD_ENUM(BeasOfChaosTypes, Shadow, Fire, Poison, Ice);

inline constexpr int kNotSacrificial = -1;

// The last boss changes its element with about every tenth of its health.
struct BeastOfChaos {
    BeasOfChaosTypes CurrentType = BeasOfChaosTypes::Shadow;
    int lastTransformPoint = 9;
};

// How a template becomes one enemy.
struct Spawn {
    int spot = 0;
    int part = 0;
    bool boss = false;
    EliteTypes elite = EliteTypes::None;
    int sacrificialLevel = kNotSacrificial;
    int phoenixPower = 1;
    float animatorSpeed = 1;
};

class Enemy : public Unit {
public:
    Enemy(const EnemyBase& base, const Spawn& spawn);

    Enemy* AsEnemy() override { return this; }
    const Enemy* AsEnemy() const override { return this; }

    int DamageMin() const override { return DamageFrom(BaseDamageMin); }
    int DamageMax() const override { return DamageFrom(BaseDamageMax); }

    // The first one of that name, or null.
    const EnemyTalent* GetEnemyTalent(EnemyTalentNames name) const;
    // The elite's type and the attribute of its attacks, without its bonus.
    void SetEliteType(EliteTypes type);

    const EnemyBase& Base;
    const std::string& Sprite;
    const int Spot;
    const bool IsBoss;
    EliteTypes EliteType = EliteTypes::None;
    int BaseDamageMin = 0;
    int BaseDamageMax = 0;
    std::vector<int> TalentCooldowns;  // one for each of Base.talents
    bool KilledByShadowburn = false;
    float AnimatorSpeed = 1;  // the pace of its idle motion
    std::optional<BeastOfChaos> Beast;

private:
    void SetPower(const Spawn& spawn);
    void MakeElite(EliteTypes type);
    int DamageFrom(int baseDamage) const;
};

}  // namespace ninefold
