/*
 * Keeps the buffs on units and their stat modifiers in step. The constructor indexes the catalogue
 * by type; ApplyBuffOnUnit then checks whether the target takes the buff, fills it in from the
 * terms and the template, and has Attach merge, replace or add it. Timers, spent charges and
 * cleansing all end in RemoveBuffFromUnit, which takes the modifiers off together with the buff.
 * Buffs are shared pointers, and the pointer itself identifies the source of the modifiers.
 */
#include "combat/BuffController.h"

#include <algorithm>

#include "combat/BuffModifiers.h"
#include "combat/CombatListener.h"
#include "combat/Enemy.h"
#include "model/Catalogue.h"
#include "model/GameEvents.h"
#include "model/Numbers.h"
#include "platform/Random.h"

namespace ninefold {
namespace {

bool IsImmune(const Unit& target, BuffType type) {
    const Enemy* enemy = target.AsEnemy();
    return type == BuffType::bleed && enemy && enemy->GetEnemyTalent(EnemyTalentNames::bleed_resist);
}

// A full row of icons deliberately refuses even the refresh of a buff that is in it.
bool Refuses(const Unit& target, const BuffBase& base) {
    if (base.Negative && target.HasBuff(BuffType::debuff_resist)) return true;
    return std::ssize(target.buffs) >= (target.IsHero() ? kMaxHeroBuffs : kMaxEnemyBuffs);
}

// Levels outside the table use its nearest end: with values 5, 10, 15, level 7 gives 15 and level
// -1 gives 5. An empty table gives 0.
int ValueAt(const BuffBase& base, int level) {
    const int last = static_cast<int>(base.ValuePerLevel.size()) - 1;
    return last < 0 ? 0 : base.ValuePerLevel[std::clamp(level, 0, last)];
}

// A buff that does not work with charges gets 0, even when the terms ask for some.
int ChargesOf(const BuffBase& base, int overrideCharges) {
    if (!base.WithCharges) return 0;
    return overrideCharges != 0 ? overrideCharges : base.Charges;
}

}  // namespace

BuffController::BuffController(const Catalogue& catalogue, GameEvents& events, Random& random, CombatListener& listener)
    : events_(events), random_(random), listener_(listener) {
    using enum BuffType;
    for (const BuffBase& base : catalogue.buffBases) {
        const BuffType type = base.Type;
        // The first base of a type becomes its template. The pointer leads into the catalogue,
        // whose list must stay in place while this controller lives.
        if (!templates_[type]) templates_[type] = &base;
        if (base.Negative) negative_.push_back(type);
        const bool elemental = type == fire_resist || type == ice_resist || type == poison_resist;
        if (elemental) resists_.push_back(type);
        if (elemental || type == holy_resist || type == shadow_resist) allResists_.push_back(type);
    }
}

BuffPtr BuffController::ApplyBuffOnUnit(Unit* caster, Unit* target, BuffType type, const BuffTerms& terms) {
    if (!target || IsImmune(*target, type)) return nullptr;
    // Counted before the checks below, so an attempt that they turn away still counts.
    if (caster && caster->IsHero()) CountTowardsAchievements(type);
    const BuffBase* base = templates_[type];
    if (!base || target->Dead || Refuses(*target, *base)) return nullptr;

    BuffPtr buff = Attach(*target, {.Base = base,
                                    .Type = type,
                                    .Duration = terms.duration,
                                    .Level = terms.level,
                                    .Value = terms.value != 0 ? terms.value : ValueAt(*base, terms.level),
                                    .Charges = ChargesOf(*base, terms.charges),
                                    .Caster = caster,
                                    .Source = terms.source,
                                    .StatMod = terms.statMod,
                                    .ExtraValues = terms.extraValues});
    // Comes after Attach, so that the listener sees the new modifiers.
    if (target->IsHero()) listener_.UpdateAllStats();
    return buff;
}

void BuffController::RemoveBuffFromUnit(Unit& unit, BuffPtr buff) {
    // The pointer is taken by value because callers pass elements of this very list, and erasing
    // would otherwise change the pointer while it is being compared. Modifiers go only if
    // something was erased, so a second call does nothing.
    if (buff && !unit.Dead && std::erase(unit.buffs, buff) > 0) RemoveBuffModifiers(unit, buff);
}

void BuffController::UpdateBuffTimerOnUnit(Unit& unit) {
    // Runs backwards, so that a removal shifts only buffs already counted down. A duration of 1
    // reaches 0 and ends in the same call.
    for (std::size_t i = unit.buffs.size(); i-- > 0;) {
        Buff& buff = *unit.buffs[i];
        buff.Duration = SaturatingAdd(buff.Duration, -1);
        if (buff.Duration <= 0) RemoveBuffFromUnit(unit, unit.buffs[i]);
    }
}

void BuffController::DecreaseBuffChargesOnUnit(Unit& unit, const BuffPtr& buff) {
    if (!buff->Base->WithCharges) return;
    buff->Charges = SaturatingAdd(buff->Charges, -1);
    if (buff->Charges <= 0) RemoveBuffFromUnit(unit, buff);
}

void BuffController::RemoveDebuffsFromUnit(Unit& unit, int amount) {
    // A copy to draw from, so the unit's own list can shrink meanwhile. Each buff is drawn once,
    // and asking for 5 when 2 can be removed removes 2.
    std::vector<BuffPtr> pool = unit.buffs;
    std::erase_if(pool, [](const BuffPtr& buff) { return !buff->Base->Negative || buff->Base->Permanent; });
    for (int i = 0; i < amount && !pool.empty(); ++i) {
        const BuffPtr drawn = random_.Pick(pool);
        RemoveBuffFromUnit(unit, drawn);
        std::erase(pool, drawn);
    }
}

void BuffController::CountTowardsAchievements(BuffType type) {
    if (type == BuffType::burn) events_.AchievementIncrement.Emit(AchievementTypes::Burns, 1);
    if (type == BuffType::slow) events_.AchievementIncrement.Emit(AchievementTypes::Freezes, 1);
}

// A buff of the same name, from the same source or from none, takes the new one's charges or makes way for it.
BuffPtr BuffController::Attach(Unit& target, Buff buff) {
    const auto match = std::ranges::find_if(target.buffs, [&](const BuffPtr& old) {
        return (!old->Source || old->Source == buff.Source) && old->Base->Name == buff.Base->Name;
    });
    if (match != target.buffs.end()) {
        // Only the charges add up, 2 and 3 making 5. The buff already there keeps its duration,
        // level, value and caster.
        if (buff.Base->WithCharges) {
            (*match)->Charges = SaturatingAdd((*match)->Charges, buff.Charges);
            return *match;
        }
        // The old buff leaves with its modifiers before the new one adds its own, so a refresh
        // does not stack them.
        RemoveBuffFromUnit(target, *match);
    }
    const BuffPtr& added = target.buffs.emplace_back(std::make_shared<Buff>(std::move(buff)));
    AddBuffModifiers(target, added);
    return added;
}

}  // namespace ninefold
