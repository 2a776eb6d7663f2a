#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/Buff.h"
#include "model/DamageAttributes.h"
#include "model/UnitStat.h"

namespace ninefold {

class Enemy;

// A combatant: its stats, and the values that follow from them on every read. Percentages are whole numbers.
// Units live as long as the run scene, so delayed hits, buffs and cues may point at dead ones.
class Unit {
public:
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
    virtual ~Unit() = default;

    // Null for the hero.
    virtual Enemy* AsEnemy() { return nullptr; }
    virtual const Enemy* AsEnemy() const { return nullptr; }
    bool IsHero() const { return AsEnemy() == nullptr; }

    int CurrentHealth() const;
    void SetCurrentHealth(int health);
    float HealthFraction() const;

    virtual int MaxHealth() const;
    virtual int DamageMin() const = 0;
    virtual int DamageMax() const = 0;
    virtual int Armor() const;
    virtual int CriticalChance() const;
    virtual int CriticalDamage() const;
    virtual int Thorns() const;
    int DodgeChance() const;
    int ExtraTurnChance() const;
    int HealingPower() const;
    int HealthRegen() const;
    float CooldownReduction() const;
    // 0 for None.
    float Resist(DamageAttributes attribute) const;

    // The stats below by attribute, which must not be None.
    UnitStat& DamageBonus(DamageAttributes attribute);
    const UnitStat& DamageBonus(DamageAttributes attribute) const;
    UnitStat& ResistBase(DamageAttributes attribute);
    const UnitStat& ResistBase(DamageAttributes attribute) const;

    // The first one, or null.
    BuffPtr FindBuff(BuffType type) const;
    BuffPtr FindBuff(const Source& source) const;
    bool HasBuff(BuffType type) const;

    std::string Name;
    bool Dead = false;
    bool ExtraTurnUsed = false;
    DamageAttributes DamageAttribute = DamageAttributes::Physical;
    std::vector<BuffPtr> buffs;  // in the order of their icons; only BuffController changes it

    UnitStat Strength, Dexterity, Intellect;
    UnitStat BonusDamage, BaseArmor, BaseThorns, LifeSteal;
    UnitStat BaseMaxHealth, BaseHealthRegen, BaseHealingPower, HealthPerKill;
    UnitStat BaseMaxMana, BaseManaRegen, BaseAbilityPower, ManaPerKill;
    UnitStat BaseCriticalChance, BaseCriticalDamage{200}, BaseDodgeChance, BaseExtraTurnChance;
    UnitStat CooldownReductionBase, ManaCostReduction;
    UnitStat PhysicalDamage, FireDamage, IceDamage, PoisonDamage, ShadowDamage, HolyDamage, PiercingDamage;
    UnitStat PhysicalResistBase, FireResistBase, IceResistBase, PoisonResistBase, ShadowResistBase, HolyResistBase,
        PiercingResistBase;

protected:
    static constexpr int kHealthPerStrength = 5;

    explicit Unit(std::string name) : Name(std::move(name)) {}

    // Truncated, and wide enough to add up.
    static std::int64_t Whole(const UnitStat& stat);

private:
    int currentHealth_ = 0;  // may stand above a maximum that has fallen since
};

}  // namespace ninefold
