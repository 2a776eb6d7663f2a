#pragma once

#include <optional>

#include "model/Shrine.h"
#include "playtest/bots/Appraiser.h"
#include "run/Forge.h"
#include "run/ItemKinds.h"
#include "run/LevelMap.h"

namespace ninefold {

// What a decent player wants to do between fights. Visits are free, so it may know the stock of any room in sight.
// Slots are -1 for none.
class Errands {
public:
    struct ForgeJob {
        ForgeModes mode{};
        ItemPtr item;
    };

    Errands(const RunScene& scene, WeaponTypes favourite) : scene_(scene), appraiser_(scene, favourite) {}

    // The bag's best piece of equipment or scroll that makes the hero stronger.
    int SlotToUse() const;
    // The bag's least valuable item that is of no use.
    int SlotOfJunk() const;
    int SlotToBuy() const;
    std::optional<ForgeJob> JobForForge() const;
    // The kind of item to ask the roulette or the exchange for.
    ItemKinds WeakestKind() const;
    bool WantsToSpin() const;
    ItemPtr ItemToExchange() const;
    bool WantsToPray(const Shrine& shrine) const;
    std::optional<Cell> NextRoom() const;

private:
    float Appeal(const Room& room) const;
    bool HasBusinessIn(const Room& room) const;
    bool IsDoneWithCoins() const;

    const RunScene& scene_;
    Appraiser appraiser_;
};

}  // namespace ninefold
