/*
 * Looks up catalogue records, items by position and talents and run effects by a linear search for
 * their name. The results point into the catalogue's own vectors, so they become invalid if those
 * vectors grow.
 */
#include "model/Catalogue.h"

#include <algorithm>

namespace ninefold {
namespace {

template <class Record, class Key>
const Record* Find(const std::vector<Record>& records, Key key, Key Record::*member) {
    const auto found = std::ranges::find(records, key, member);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

const ItemBase* Catalogue::FindItem(int id, SpecialItemTypes specialType) const {
    // The same id means a different item in each list, so an id is of use only together with its
    // special type.
    const auto& bases = specialType == SpecialItemTypes::Primal ? SpecialItems : itemBases;
    return id >= 0 && id < std::ssize(bases) ? &bases[id] : nullptr;
}

const TalentBase* Catalogue::FindTalent(TalentNames name) const {
    for (const auto& tree : allTalents) {
        if (const TalentBase* talent = Find(tree, name, &TalentBase::talentName)) return talent;
    }
    return nullptr;
}

const RunEffect* Catalogue::FindRunEffect(EffectNames name) const {
    for (const auto* effects : {&blessings, &curses, &SpecialEffects}) {
        if (const RunEffect* effect = Find(*effects, name, &RunEffect::EffectName)) return effect;
    }
    return nullptr;
}

}  // namespace ninefold
