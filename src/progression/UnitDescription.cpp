/*
 * Turns a unit into a snapshot of ready-made texts and opens the panel that shows it. Later
 * changes to the unit do not reach the snapshot, which stays until the next unit is shown. Info
 * mode itself is a flag of the game state, and it is toggled here only while no panel is open.
 */
#include "progression/UnitDescription.h"

#include "combat/Enemy.h"
#include "model/Harmful.h"
#include "model/HeroState.h"
#include "model/Numbers.h"
#include "model/PanelStack.h"
#include "model/Text.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

std::vector<UnitInfo::Entry> DescribeBuffs(const Unit& unit) {
    std::vector<UnitInfo::Entry> entries;
    for (const BuffPtr& buff : unit.buffs) {
        const BuffBase& base = *buff->Base;
        // A buff with charges shows its total: value 3 with 4 charges reads 12. Without charges
        // the value stands alone, as multiplying by 0 would hide it.
        const int value = buff->Charges > 0 ? SaturatingMultiply(buff->Value, buff->Charges) : buff->Value;
        entries.push_back(
            {base.Name, Replaced(base.Description, "<i>", std::to_string(value)), base.Icon, IsHarmful(base)});
    }
    return entries;
}

// The resistances are deliberately the uncapped ones.
std::vector<UnitInfo::Defence> DescribeDefences(const Unit& unit) {
    std::vector<UnitInfo::Defence> defences;
    if (unit.Armor() != 0) defences.push_back({std::nullopt, std::to_string(unit.Armor())});
    for (const DamageAttributes attribute : EnumValues<DamageAttributes>) {
        // None is listed among the attributes but has no resistance to ask for. The test for 0
        // comes after truncation, so that no entry reads "0%".
        const int resist = attribute == DamageAttributes::None ? 0 : Truncate(unit.ResistBase(attribute).Value());
        if (resist != 0) defences.push_back({attribute, std::to_string(resist) + "%"});
    }
    return defences;
}

}  // namespace

bool UnitDescription::InfoModeOn() const {
    return run_.game.InfoModeOn;
}

void UnitDescription::InfoModeBtnClicked() {
    if (run_.panels.Empty()) run_.game.InfoModeOn = !run_.game.InfoModeOn;
}

void UnitDescription::ShowUnitInfoPanel(const Unit& unit) {
    if (!run_.panels.Empty()) return;
    // Null for a unit that is no enemy; the damage attribute then comes from the hero's main-hand
    // weapon, or is Physical with empty hands.
    const Enemy* enemy = unit.AsEnemy();
    // Assigning a whole new UnitInfo also empties Talents, so none are left over from the enemy
    // shown before.
    info_ = {
        .Name = unit.Name,
        .Strength = Decimal(unit.Strength.Value()),
        .Dexterity = Decimal(unit.Dexterity.Value()),
        .Intellect = Decimal(unit.Intellect.Value()),
        .Health = unit.CurrentHealth(),
        .MaxHealth = unit.MaxHealth(),
        .DamageAttribute = enemy                       ? enemy->DamageAttribute
                           : run_.hero.worn.MainHand() ? run_.hero.worn.MainHand()->DamageAttribute
                                                       : DamageAttributes::Physical,
        .Buffs = DescribeBuffs(unit),
        .Defences = DescribeDefences(unit),
    };
    if (enemy) {
        for (const EnemyTalent& talent : enemy->Base.talents) {
            info_.Talents.push_back({talent.Name, talent.Description, talent.Sprite});
        }
    }
    run_.panels.Open(RunPanels::UnitDescription);
}

void UnitDescription::CloseUnitInfoPanel() {
    run_.panels.CloseTop(RunPanels::UnitDescription);
}

}  // namespace ninefold
