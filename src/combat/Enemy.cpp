/*
 * Builds an enemy from its template and the terms of its spawn, and works out the damage it deals.
 * Construction goes in layers: plain stats, power for the path or the phoenix, the elite bonus,
 * and last the starting health, which depends on the layers before it. Damage is recomputed from
 * strength and buffs on each request, so a change in either shows at once. The template is held by
 * reference and must outlive the enemy.
 */
#include "combat/Enemy.h"

#include <algorithm>

#include "model/Numbers.h"

namespace ninefold {
namespace {

constexpr int EliteDamageMultiplayer = 20;
constexpr int EliteHealthMultiplayer = 20;
constexpr float kEliteThorns = 5;

// The sacrificial path first lifts early enemies to the strength of late ones, then multiplies them room by room.
struct SacrificialScale {
    int bonus;
    int lessPerLevel;
    float growth;

    // The loop runs once more than the level, and the factor loses its fraction. For damage,
    // levels 0 to 2 give 1.2, 1.44 and 1.73, all cut to 1; level 3 gives 2.07, hence 2. A level 1
    // enemy with 20 damage then has (20 + 50 - 8) * 2 = 124.
    int Apply(int value, int enemyLevel, int sacrificialLevel) const {
        float factor = 1;
        for (int i = 0; i <= sacrificialLevel; ++i) factor *= growth;
        return SaturatingMultiply(SaturatingAdd(value, bonus - lessPerLevel * enemyLevel), Truncate(factor));
    }
};

constexpr SacrificialScale kSacrificialDamage{50, 8, 1.2f};
constexpr SacrificialScale kSacrificialHealth{3000, 750, 1.5f};

// One entry per EliteTypes value, in its order; Thorns comes last and strikes with physical
// damage.
constexpr EnumArray<EliteTypes, DamageAttributes> kEliteAttributes{{DamageAttributes::None, DamageAttributes::Fire,
                                                                    DamageAttributes::Ice, DamageAttributes::Poison,
                                                                    DamageAttributes::Physical}};

void Set(UnitStat& stat, int value) {
    stat.SetBaseValue(static_cast<float>(value));
}

}  // namespace

Enemy::Enemy(const EnemyBase& base, const Spawn& spawn)
    : Unit(base.Name),
      Base(base),
      Sprite(base.PartTemplates.at(spawn.part)),
      Spot(spawn.spot),
      IsBoss(spawn.boss),
      TalentCooldowns(base.talents.size()),
      AnimatorSpeed(spawn.animatorSpeed) {
    Set(Strength, base.STR);
    Set(Dexterity, base.DEX);
    Set(Intellect, base.INT);
    Set(BaseCriticalChance, base.CritChance);
    Set(BaseDodgeChance, base.DodgeChance);
    Set(BaseArmor, base.Armor);
    Set(BaseHealthRegen, base.HealthRegen);
    for (const DamageAttributes attribute : EnumValues<DamageAttributes>) {
        if (attribute != DamageAttributes::None) Set(ResistBase(attribute), base.Resists[attribute]);
    }
    DamageAttribute = base.DamageAttribute;
    SetPower(spawn);
    if (spawn.elite != EliteTypes::None) MakeElite(spawn.elite);
    // Must follow SetPower and MakeElite, or the enemy would start below its raised maximum.
    SetCurrentHealth(Unit::MaxHealth());
}

const EnemyTalent* Enemy::GetEnemyTalent(EnemyTalentNames name) const {
    const auto found = std::ranges::find(Base.talents, name, &EnemyTalent::TalentName);
    return found == Base.talents.end() ? nullptr : &*found;
}

void Enemy::SetEliteType(EliteTypes type) {
    EliteType = type;
    DamageAttribute = kEliteAttributes[type];
}

void Enemy::SetPower(const Spawn& spawn) {
    // Sacrificial scaling replaces the phoenix's multiplier rather than adding to it. Elsewhere a
    // phoenix of power 3 turns 100 damage into 300. The first entry of AppearsOnLevels must exist
    // on the sacrificial path, as at() throws on an empty list.
    const auto scaled = [&](int value, const SacrificialScale& scale) {
        if (spawn.sacrificialLevel != kNotSacrificial)
            return scale.Apply(value, Base.AppearsOnLevels.at(0), spawn.sacrificialLevel);
        return SaturatingMultiply(value, Base.SpecialName == SpecialNames::Phoenix ? spawn.phoenixPower : 1);
    };
    BaseDamageMin = scaled(Base.DamageMin, kSacrificialDamage);
    BaseDamageMax = scaled(Base.DamageMax, kSacrificialDamage);
    Set(BaseMaxHealth, scaled(Base.Health, kSacrificialHealth));
}

void Enemy::MakeElite(EliteTypes type) {
    SetEliteType(type);
    BaseDamageMin = AddPercent(BaseDamageMin, EliteDamageMultiplayer);
    BaseDamageMax = AddPercent(BaseDamageMax, EliteDamageMultiplayer);
    BaseMaxHealth.AddModifier({EliteHealthMultiplayer / 100.0f, StatModType::PercentAdd, {}});
    if (type == EliteTypes::Thorns) BaseThorns.AddModifier({kEliteThorns, StatModType::Flat, {}});
}

// Strength comes before the percentages and BonusDamage after them, so they do not scale the
// latter. Base 40, strength 10, reduce_damage 20, challenge 20 and bonus 5 go 50, 40, 44, 49;
// challenge counts for half its value.
int Enemy::DamageFrom(int baseDamage) const {
    int damage = Saturate(baseDamage + Whole(Strength));
    if (const BuffPtr weakness = FindBuff(BuffType::reduce_damage))
        damage = AddPercent(damage, -static_cast<float>(weakness->Value));
    if (const BuffPtr challenge = FindBuff(BuffType::challenge))
        damage = AddPercent(damage, static_cast<float>(challenge->Value) / 2);
    return Saturate(damage + Whole(BonusDamage));
}

}  // namespace ninefold
