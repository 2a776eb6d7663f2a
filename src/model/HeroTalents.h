#pragma once

#include <vector>

#include "model/Talent.h"

namespace ninefold {

struct Catalogue;

// Every talent's state in this run, and the ones that the hero owns in the order of their bars.
class HeroTalents {
public:
    explicit HeroTalents(const Catalogue& catalogue);
    HeroTalents(const HeroTalents&) = delete;
    HeroTalents& operator=(const HeroTalents&) = delete;

    // A name that the catalogue lacks gives a blank talent that is never owned.
    Talent& GetTalentWithName(TalentNames name) { return talents_[name]; }
    const Talent& GetTalentWithName(TalentNames name) const { return talents_[name]; }

    // Null unless the hero owns it.
    Talent* Owned(TalentNames name) { return talents_[name].Unlocked ? &talents_[name] : nullptr; }
    const Talent* Owned(TalentNames name) const { return talents_[name].Unlocked ? &talents_[name] : nullptr; }

    // The primary value of an owned talent, else 0.
    int GetTalentValue(TalentNames name) const { return talents_[name].Unlocked ? talents_[name].PrimaryValue() : 0; }

    std::vector<Talent*> activeTalentList;
    std::vector<Talent*> passiveTalentList;

private:
    EnumArray<TalentNames, Talent> talents_;
};

}  // namespace ninefold
