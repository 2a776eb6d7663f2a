#pragma once

#include "model/Talent.h"
#include "progression/RunContext.h"

namespace ninefold {

// Learns, grants and withdraws the hero's talents, and keeps their stat modifiers on the hero.
// The talents themselves are in HeroState::talents.
class Talents {
public:
    explicit Talents(const RunContext& run) : run_(run) {}

    // Learns the talent or raises its rank. One that an item lends is learned afresh at the first rank.
    void SelectTalent(TalentNames name);

    // An augmentation works at the highest rank. A passive that the hero owns deliberately keeps that rank for good.
    void AddAugmentTalent(TalentNames name);
    void RemoveAugmentTalent(TalentNames name);

    // To be called whenever the off-hand item changes.
    void ApplyShieldBonus();

    // One talent of a resumed run, in saved order. Its charges start full; unknown and repeated names are skipped.
    void RestoreTalent(TalentNames name, int level, int cooldown);

private:
    void Learn(Talent& talent);
    void UpdateModifiers(const Talent& talent);

    RunContext run_;
};

}  // namespace ninefold
