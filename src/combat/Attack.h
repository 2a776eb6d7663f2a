#pragma once

#include <optional>

#include "model/DamageAttributes.h"
#include "model/Source.h"

namespace ninefold {

class CombatController;
class Unit;

// One hit, with everything settled that depends on its attacker. One that has no attacker is written out as it is.
struct Attack {
    int Damage = 0;
    DamageAttributes DamageAttribute = DamageAttributes::Physical;
    ninefold::Source Source{};
    bool Critical = false;
    bool DisableThorns = false;
    bool IgnoreLifesteal = false;
    bool Stunning = false;
};

struct AttackTerms {
    std::optional<float> critMultiplayer{};   // percent; the attacker's own unless given
    std::optional<int> overrideCritChance{};  // likewise; giving it also keeps a stored combo
    Source source{};
    bool disableThorns = false;
    bool ignoreLifesteal = false;
    bool ignoreAttrBonus = false;
};

// Converts the attribute, adds the attacker's bonus for it and rolls for a critical hit.
Attack RollAttack(CombatController& combat, Unit& attacker, int damage, DamageAttributes attribute,
                  const AttackTerms& terms = {});

}  // namespace ninefold
