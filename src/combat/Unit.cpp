/*
 * Works out a unit's combat values from its stats and looks up its stats and buffs. Nothing
 * derived is cached, so a changed stat shows at the next read. Caps apply to the value read, while
 * the stat beneath keeps its full amount, so losing part of an excess may change nothing.
 */
#include "combat/Unit.h"

#include <algorithm>

#include "model/Numbers.h"

namespace ninefold {
namespace {

constexpr int kMaxChance = 50;  // of a dodge and of an extra turn
constexpr float kMaxResist = 75;
constexpr float kMaxCooldownReduction = 100;
// Two points of Dexterity make one percent.
constexpr float kCriticalChancePerDexterity = 0.5f;
constexpr int kCriticalDamagePerStrength = 2;

// In the order of DamageAttributes.
constexpr std::array kDamageBonuses = {&Unit::PhysicalDamage, &Unit::FireDamage,   &Unit::IceDamage,
                                       &Unit::PoisonDamage,   &Unit::ShadowDamage, &Unit::HolyDamage,
                                       &Unit::PiercingDamage};
// Indexed like kDamageBonuses, so a new attribute needs its entry at the same place in both
// tables.
constexpr std::array kResistBases = {&Unit::PhysicalResistBase, &Unit::FireResistBase,   &Unit::IceResistBase,
                                     &Unit::PoisonResistBase,   &Unit::ShadowResistBase, &Unit::HolyResistBase,
                                     &Unit::PiercingResistBase};

}  // namespace

int Unit::CurrentHealth() const {
    // Clamped on reading because the maximum can fall after health was stored. With 100 stored, a
    // maximum of 80 reads as 80, and as 100 again once the maximum is back. A negative maximum
    // gives 0, where std::clamp would be undefined.
    return std::max(std::min(currentHealth_, MaxHealth()), 0);
}

void Unit::SetCurrentHealth(int health) {
    // Storing the clamped value makes a loss from a lowered maximum permanent.
    currentHealth_ = std::max(std::min(health, MaxHealth()), 0);
}

float Unit::HealthFraction() const {
    // The divisor is at least 1, so a maximum of 0 gives 0 instead of a division by zero.
    return static_cast<float>(CurrentHealth()) / static_cast<float>(std::max(MaxHealth(), 1));
}

int Unit::MaxHealth() const {
    // Each stat is truncated before the sum: base 100.5 and Strength 3.9 give 100 + 5 * 3 = 115.
    return Saturate(Whole(BaseMaxHealth) + kHealthPerStrength * Whole(Strength));
}

int Unit::Armor() const {
    return Truncate(BaseArmor.Value());
}

int Unit::CriticalChance() const {
    // Truncated only after the sum, so halves can add up: 5.5 plus 1 Dexterity gives 6.
    return Truncate(BaseCriticalChance.Value() + kCriticalChancePerDexterity * Dexterity.Value());
}

int Unit::CriticalDamage() const {
    return Saturate(Whole(BaseCriticalDamage) + kCriticalDamagePerStrength * Whole(Strength));
}

int Unit::Thorns() const {
    return Truncate(BaseThorns.Value());
}

int Unit::DodgeChance() const {
    // Base 30 and Dexterity 25 add up to 55, which is cut to 50. There is no lower bound.
    return std::min(Saturate(Whole(BaseDodgeChance) + Whole(Dexterity)), kMaxChance);
}

int Unit::ExtraTurnChance() const {
    return std::min(Saturate(Whole(BaseExtraTurnChance) + Whole(Dexterity)), kMaxChance);
}

int Unit::HealingPower() const {
    return Truncate(BaseHealingPower.Value());
}

int Unit::HealthRegen() const {
    return Truncate(BaseHealthRegen.Value());
}

float Unit::CooldownReduction() const {
    return std::min(CooldownReductionBase.Value(), kMaxCooldownReduction);
}

float Unit::Resist(DamageAttributes attribute) const {
    // None has no entry in the table, so it is answered before the lookup. Only the top is capped;
    // a negative resist passes through.
    return attribute == DamageAttributes::None ? 0 : std::min(ResistBase(attribute).Value(), kMaxResist);
}

UnitStat& Unit::DamageBonus(DamageAttributes attribute) {
    return this->*kDamageBonuses.at(IndexOf(attribute));
}

const UnitStat& Unit::DamageBonus(DamageAttributes attribute) const {
    return this->*kDamageBonuses.at(IndexOf(attribute));
}

UnitStat& Unit::ResistBase(DamageAttributes attribute) {
    return this->*kResistBases.at(IndexOf(attribute));
}

const UnitStat& Unit::ResistBase(DamageAttributes attribute) const {
    return this->*kResistBases.at(IndexOf(attribute));
}

BuffPtr Unit::FindBuff(BuffType type) const {
    const auto found = std::ranges::find(buffs, type, &Buff::Type);
    return found == buffs.end() ? nullptr : *found;
}

BuffPtr Unit::FindBuff(const Source& source) const {
    const auto found = std::ranges::find(buffs, source, &Buff::Source);
    return found == buffs.end() ? nullptr : *found;
}

bool Unit::HasBuff(BuffType type) const {
    return std::ranges::find(buffs, type, &Buff::Type) != buffs.end();
}

std::int64_t Unit::Whole(const UnitStat& stat) {
    // The 64-bit result keeps the callers' products and sums from overflowing before Saturate
    // narrows them.
    return Truncate(stat.Value());
}

}  // namespace ninefold
