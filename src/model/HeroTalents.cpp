/*
 * Fills the talent table from the catalogue's trees; a repeated name keeps its last entry.
 */
#include "model/HeroTalents.h"

#include "model/Catalogue.h"

namespace ninefold {

HeroTalents::HeroTalents(const Catalogue& catalogue) {
    for (const auto& tree : catalogue.allTalents) {
        for (const TalentBase& base : tree) talents_[base.talentName] = Talent{base};
    }
}

}  // namespace ninefold
