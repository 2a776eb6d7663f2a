#pragma once

#include <span>
#include <vector>

#include "combat/Buff.h"
#include "combat/Unit.h"

namespace ninefold {

struct Catalogue;
class CombatListener;
struct GameEvents;
class Random;

inline constexpr int kMaxHeroBuffs = 16;
inline constexpr int kMaxEnemyBuffs = 8;

// Applies, counts down and removes buffs, and with them their stat modifiers.
class BuffController {
public:
    BuffController(const Catalogue& catalogue, GameEvents& events, Random& random, CombatListener& listener);

    // Gives the buff now on the target, or null when it was refused or the target is dead or missing.
    BuffPtr ApplyBuffOnUnit(Unit* caster, Unit* target, BuffType type, const BuffTerms& terms);
    // Does nothing for null, for a buff that is already gone, and on a dead unit.
    static void RemoveBuffFromUnit(Unit& unit, BuffPtr buff);
    // The first buff of a type, or from a source. False when the unit carries none.
    static bool Consume(Unit& unit, const auto& typeOrSource) {
        const BuffPtr buff = unit.FindBuff(typeOrSource);
        RemoveBuffFromUnit(unit, buff);
        return buff != nullptr;
    }
    static void UpdateBuffTimerOnUnit(Unit& unit);
    static void DecreaseBuffChargesOnUnit(Unit& unit, const BuffPtr& buff);
    void RemoveDebuffsFromUnit(Unit& unit, int amount);

    // The pools of random buffs.
    std::span<const BuffType> GetNegativeBuffs() const { return negative_; }
    std::span<const BuffType> GetResistBuffs() const { return resists_; }
    std::span<const BuffType> GetAllResistBuffs() const { return allResists_; }

private:
    void CountTowardsAchievements(BuffType type);
    static BuffPtr Attach(Unit& target, Buff buff);

    GameEvents& events_;
    Random& random_;
    CombatListener& listener_;
    EnumArray<BuffType, const BuffBase*> templates_{};
    std::vector<BuffType> negative_;
    std::vector<BuffType> resists_;
    std::vector<BuffType> allResists_;
};

}  // namespace ninefold
