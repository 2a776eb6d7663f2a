#pragma once

#include <string>

#include "model/Enum.h"

namespace ninefold {

NINEFOLD_ENUM(EffectTypes, Blessing, Curse);
NINEFOLD_ENUM(EffectNames, BlessGold, BlessDust, BlessHerbs, BlessFieryDust, BlessHealing, BlessChest, BlessStr,
              BlessDex, BlessInt, BlessCrit, BlessHealth, BlessMana, CurseGold, CurseDust, CurseHerbs, CurseFieryDust,
              CurseBleed, CurseChest, CurseStr, CurseDex, CurseInt, CurseCrit, CurseHealth, CurseMana, GandalfBlessing);

// Blessings are named "Bless…" and curses "Curse…". The others are special effects, which the game switches on itself.
constexpr bool IsSpecialEffect(EffectNames name) {
    return !NameOf(name).starts_with("Bless") && !NameOf(name).starts_with("Curse");
}

// By how much a blessing raises, and a curse lowers, what it names.
inline constexpr int kRunEffectPercent = 30;

// A blessing or a curse that lasts for the rest of the run.
struct RunEffect {
    std::string Name;
    std::string Description;
    std::string Icon;
    EffectTypes EffectType = EffectTypes::Blessing;
    EffectNames EffectName = EffectNames::BlessGold;
};

}  // namespace ninefold
