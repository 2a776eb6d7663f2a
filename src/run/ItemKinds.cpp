#include "run/ItemKinds.h"

#include "inventory/ItemGeneration.h"

namespace ninefold {
namespace {

// A kind is named after its weapon type or, for the rest, its item type.
bool IsOfKind(const ItemBase& base, ItemKinds kind) {
    return NameOf(kind) == (base.Type == ItemType::MainHand ? NameOf(base.WeapType) : NameOf(base.Type));
}

}  // namespace

std::vector<const ItemBase*> UnlockedItemsOfKind(ItemKinds kind, ItemTiers tier, const RunContext& run) {
    for (int index = static_cast<int>(tier); index >= 0; --index) {
        std::vector<const ItemBase*> bases = UnlockedItemsOfTier(static_cast<ItemTiers>(index), run);
        std::erase_if(bases, [kind](const ItemBase* base) { return !IsOfKind(*base, kind); });
        if (!bases.empty()) return bases;
    }
    return {};
}

}  // namespace ninefold
