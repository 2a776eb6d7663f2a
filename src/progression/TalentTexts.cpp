/*
 * Builds the texts that describe talents. Descriptions are templates with placeholders for two
 * numbers, and the functions differ in what they put there: active and passive talents show the
 * player's present results, with ability power, elemental bonuses and level worked in, while
 * level-up offers show the plain numbers of a rank. Template runs first in each, to remove the
 * second placeholder where there is no second value.
 */
#include "progression/TalentTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "combat/CombatController.h"
#include "combat/Player.h"
#include "model/Numbers.h"
#include "model/Palette.h"
#include "model/Text.h"

namespace ninefold {
namespace {

// One of a talent's two numbers, and the placeholder that it fills.
struct Value {
    std::string_view placeholder;
    int amount = 0;
    DamageAttributes element = DamageAttributes::None;
    // Added to the amount before the element's percentage applies.
    int abilityBonus = 0;
};

Value Primary(const Talent& talent, int abilityBonus) {
    return {"<value>", talent.PrimaryValue(), talent.Value1Attr, abilityBonus};
}

Value Secondary(const Talent& talent, int abilityBonus) {
    return {"<value2>", talent.SecondaryValue(), talent.Value2Attr, abilityBonus};
}

float ElementBonus(DamageAttributes element, const Player& player) {
    return element == DamageAttributes::None ? 0 : player.DamageBonus(element).Value();
}

// The flat bonus comes first and is itself raised by the percentage: 40 with an ability bonus of
// 10 and an element bonus of 20 percent gives 50, then 60. A fractional percentage is truncated,
// so 20.9 counts as 20.
std::string Boosted(int amount, const Value& value, const Player& player) {
    const int total = SaturatingAdd(amount, value.abilityBonus);
    return std::to_string(AddPercent(total, Truncate(ElementBonus(value.element, player))));
}

void FillNumber(std::string& text, const Value& value, float perLevelScaling, const Player& player) {
    // A scaling of 0 means that the number does not depend on level, not that it is 0. Otherwise
    // 10 with a scaling of 0.5 at level 7 becomes 35, before any bonus.
    const int amount = perLevelScaling == 0
                           ? value.amount
                           : Truncate(static_cast<float>(value.amount) * perLevelScaling * player.Level.Value());
    text = Replaced(text, value.placeholder, Colored(DamageColor(value.element), Boosted(amount, value, player)));
}

// Replaces the placeholder together with the words "% weapon" by a damage range. A weapon of 10 to
// 20 at 150 percent reads 15-30, and each end takes the full ability and element bonus.
void FillWeaponRange(std::string& text, const Value& value, const Player& player) {
    const std::string range = fmt::format("{}-{}", Boosted(PercentOf(player.DamageMin(), value.amount), value, player),
                                          Boosted(PercentOf(player.DamageMax(), value.amount), value, player));
    text = Replaced(text, fmt::format("{}% weapon", value.placeholder), Colored(DamageColor(value.element), range));
}

// The description, less the second placeholder of a talent that has no second value.
std::string Template(const TalentBase& talent) {
    if (!talent.SecondaryValues.empty()) return talent.Description;
    // The longer phrase goes first, or its "% weapon" would be left behind in the text.
    return Replaced(Replaced(talent.Description, "<value2>% weapon", ""), "<value2>", "");
}

std::string BonusLines(const Talent& talent, int abilityBonus, const Player& player) {
    std::string lines;
    const bool dealsDamage = talent.UsageType == UsageTypes::ATTACKING || talent.DamageType != DamageTypes::None;
    if (dealsDamage && abilityBonus > 0) lines = fmt::format("\n(+{} ability dmg)", abilityBonus);
    // Only the first value's element is listed, though a second element still raises its own
    // number.
    if (const float bonus = ElementBonus(talent.Value1Attr, player); bonus > 0) {
        std::string element(NameOf(talent.Value1Attr));
        element.front() = static_cast<char>(std::tolower(element.front()));
        lines += Colored(DamageColor(talent.Value1Attr), fmt::format("(+{}% {} dmg)", Decimal(bonus), element));
    }
    return lines;
}

}  // namespace

std::string DescribeActiveTalent(const Talent& talent, const RunContext& run) {
    using enum DamageTypes;
    const int bonus = run.combat.CalculateAbilityPowerBonus(talent);
    const DamageTypes type = talent.DamageType;
    const bool mixed = type == WP_Flat || type == Flat_WP;
    std::string text = Template(talent);

    // The flat half of a mixed talent takes neither ability power nor the hero's level.
    if (type == WeaponPercent || type == WP_WP || type == WP_Flat)
        FillWeaponRange(text, Primary(talent, bonus), run.player);
    if (type == WeaponPercent || type == WP_WP || type == Flat_WP)
        FillWeaponRange(text, Secondary(talent, bonus), run.player);
    // Has to follow the weapon ranges. In a mixed talent both numbers are passed on, and the
    // weapon half is already filled; in the other order its placeholder would turn into a bare
    // percentage.
    if (mixed || type == None || type == Flat) {
        const float scaling = mixed ? 0 : talent.PerLevelScaling;
        FillNumber(text, Primary(talent, mixed ? 0 : bonus), scaling, run.player);
        // The second number of an active talent takes no ability bonus here, whereas
        // DescribePassiveTalent gives it to both.
        FillNumber(text, Secondary(talent, 0), scaling, run.player);
    }
    return text + BonusLines(talent, bonus, run.player);
}

std::string DescribePassiveTalent(const Talent& talent, const RunContext& run) {
    const int bonus = run.combat.CalculateAbilityPowerBonus(talent);
    std::string text = Template(talent);
    FillNumber(text, Primary(talent, bonus), talent.PerLevelScaling, run.player);
    FillNumber(text, Secondary(talent, bonus), talent.PerLevelScaling, run.player);
    return text;
}

// Empty when the current weapon will do. Otherwise three suitable weapons read like "Needs a
// sword, bow or staff" and two like "Needs a sword or bow".
std::string WeaponNeed(const Talent& talent, const RunContext& run) {
    if (run.combat.CanTalentBeUsedWithCurrentWeapon(talent)) return "";
    std::vector<std::string> weapons;
    for (const WeaponTypes weapon : EnumValues<WeaponTypes>) {
        if (weapon == WeaponTypes::None || !SuitsWeapon(talent, weapon)) continue;
        std::string name(NameOf(weapon));
        name.front() = static_cast<char>(std::tolower(name.front()));
        weapons.push_back(name);
    }
    // Also guards the call to front below, which needs at least one name.
    if (weapons.empty()) return "Needs another weapon";
    std::string text = "Needs a " + weapons.front();
    for (std::size_t i = 1; i < weapons.size(); ++i) text += (i + 1 == weapons.size() ? " or " : ", ") + weapons[i];
    return text;
}

// Puts in the rank's own numbers, without bonuses or colours, so a weapon percentage stays a
// percentage.
std::string DescribeAtRank(const TalentBase& talent, int rank) {
    const std::string text = Replaced(Template(talent), "<value>", std::to_string(AtRank(talent.PrimaryValues, rank)));
    return Replaced(text, "<value2>", std::to_string(AtRank(talent.SecondaryValues, rank)));
}

// Ranks count from 0. A talent not yet unlocked, or held only through an item, is offered at 0;
// one learned at rank 1 is offered at 2, and the highest rank stays where it is.
int OfferedRank(const Talent& talent) {
    return talent.Unlocked && !talent.FromItem ? std::min(talent.Level + 1, kMaxTalentLevel) : 0;
}

std::string SelectedTalentName(const Talent& talent) {
    // Shown counting from 1, so rank 0 reads "lv1".
    return fmt::format("{}   lv{}", talent.Name, OfferedRank(talent) + 1);
}

std::string SelectedTalentDesc(const Talent& talent) {
    std::string text = DescribeAtRank(talent, OfferedRank(talent));
    // Level scaling is spelled out as a factor here, since the number above it has not been
    // multiplied by the hero's level.
    if (talent.PerLevelScaling != 0) text += fmt::format(" (x{} per player level)", Decimal(talent.PerLevelScaling));
    return text;
}

}  // namespace ninefold
