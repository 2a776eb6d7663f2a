#pragma once

#include <string>
#include <string_view>

#include "model/Classes.h"
#include "model/ItemBase.h"
#include "progression/RunContext.h"

namespace ninefold {

class LevelUpWindow;

struct SkillTrack {
    int Prog = 0;
    int ProgMax = 1;

    bool operator==(const SkillTrack&) const = default;
};

using SkillTracks = EnumArray<SkillType, SkillTrack>;

// "Elemental magic"
std::string_view SkillName(SkillType skill);

// The eleven progress tracks that attacks and casts fill, and the class that follows from them.
class SkillsController {
public:
    SkillsController(const RunContext& run, LevelUpWindow& levelUpWindow);

    // After a weapon attack.
    void UpgradeSkill(WeaponTypes weaponType, WeaponSpeed weaponSpeed);
    // After a cast.
    void AddXP(int amount);
    void UpdateSkillProg(SkillType skillType, int amount);

    const SkillTracks& Tracks() const { return tracks_; }
    // The hero's stat that the track raises, modifiers included.
    int SkillLevel(SkillType skill) const;
    Classes CurrentClass() const { return currentClass_; }
    // Deliberately reads "Adventurer" while the skills are even, though the hero keeps the class.
    std::string ClassLabel() const;

    void Restore(const SkillTracks& tracks, Classes currentClass);

private:
    void AddProgress(SkillType skill, int amount);
    void AddLevelProgress(int amount);
    void CheckSkillLevels();
    void LevelUpSkill(SkillType skill);

    RunContext run_;
    LevelUpWindow& levelUpWindow_;
    SkillTracks tracks_;
    Classes currentClass_ = Classes::Adventurer;
};

}  // namespace ninefold
