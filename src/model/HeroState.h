#pragma once

#include "model/ActiveRunEffects.h"
#include "model/Equipment.h"
#include "model/HeroTalents.h"
#include "model/WornTalismans.h"

namespace ninefold {

// What the hero brings to a fight. Combat reads it; the inventory and progression change it.
struct HeroState {
    HeroState(const Catalogue& catalogue, Bracelets& bracelets) : talents(catalogue), talismans(bracelets) {}

    Equipment worn;
    HeroTalents talents;
    WornTalismans talismans;
    ActiveRunEffects effects;
};

}  // namespace ninefold
