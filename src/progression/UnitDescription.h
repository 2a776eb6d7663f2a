#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/DamageAttributes.h"
#include "progression/RunContext.h"

namespace ninefold {

class Unit;

// A unit as it was when it was tapped.
struct UnitInfo {
    struct Entry {
        std::string Name;
        std::string Description;
        std::string Icon;
        bool Negative = false;
    };
    struct Defence {
        std::optional<DamageAttributes> Against;  // none for armour
        std::string Value;
    };

    std::string Name;
    std::string Strength;
    std::string Dexterity;
    std::string Intellect;
    int Health = 0;
    int MaxHealth = 0;
    DamageAttributes DamageAttribute = DamageAttributes::Physical;
    std::vector<Entry> Talents;
    std::vector<Entry> Buffs;
    std::vector<Defence> Defences;  // only those that are not 0
};

// Info mode, in which a tap on a unit describes it instead of targeting it: RunPanels::UnitDescription.
class UnitDescription {
public:
    explicit UnitDescription(const RunContext& run) : run_(run) {}

    // Kept by the game state, so that it outlasts the run.
    bool InfoModeOn() const;
    // Both work while no panel is open.
    void InfoModeBtnClicked();
    void ShowUnitInfoPanel(const Unit& unit);

    const UnitInfo& Info() const { return info_; }
    void CloseUnitInfoPanel();

private:
    RunContext run_;
    UnitInfo info_;
};

}  // namespace ninefold
