/*
 * Decides what a capable player would do between fights: which item to use, sell or buy, what to
 * ask of the forge and the gambling rooms, and which room to enter next. Most choices score their
 * candidates with the Appraiser and take the best one above a floor. NextRoom ties them together,
 * as a service room appeals only if one of the other methods finds something to do there, or if it
 * uncovers a neighbour. The scene is only read; carrying out the choice is left to the caller. The
 * Appraiser is built along with the object, so its view of the gear dates from then.
 */
#include "playtest/bots/Errands.h"

#include <algorithm>

#include "run/RunScene.h"

namespace ninefold {
namespace {

constexpr float kLeastGain = 0.001f;
// An item for 50 coins has to bring a gain above 50 * 0.0007 = 0.035 to be bought.
constexpr float kLeastGainPerCoin = 0.0007f;
constexpr float kGainWorthExtracting = 0.05f;
constexpr float kPoorEnchantments = 0.03f;

// The index with the highest score above the floor, or -1.
int BestIndex(int count, float floor, auto score) {
    // The floor rises with the best score so far. A score equal to it does not count, so the
    // lowest index wins a tie, and a score of 0 rules a candidate out wherever the floor is at
    // least 0.
    int best = -1;
    for (int index = 0; index < count; ++index) {
        if (const float value = score(index); value > floor) {
            floor = value;
            best = index;
        }
    }
    return best;
}

bool HidesNeighbour(const LevelMap& map, Cell cell) {
    return std::ranges::any_of(EnumValues<Directions>, [&](Directions direction) {
        const Room* neighbour = map.At(cell.Moved(direction));
        return neighbour && !neighbour->Visible;
    });
}

}  // namespace

int Errands::SlotToUse() const {
    const InventorySlots& slots = scene_.inventory.Slots();
    return BestIndex(kInventorySlots, kLeastGain,
                     [&](int slot) { return slots[slot] ? appraiser_.Place(*slots[slot]).gain : 0; });
}

int Errands::SlotOfJunk() const {
    const InventorySlots& slots = scene_.inventory.Slots();
    return BestIndex(kInventorySlots, 0, [&](int slot) {
        const ItemPtr& item = slots[slot];
        if (!item || item->IsPotion() || appraiser_.Place(*item).gain > kLeastGain) return 0.0f;
        // Turns the cheapest item into the highest score: a price of 9 gives 0.1 and a price of 99
        // gives 0.01. The added 1 avoids a division by zero for an item worth nothing.
        return 1 / static_cast<float>(scene_.shop.CalculateItemPrice(*item, true) + 1);
    });
}

int Errands::SlotToBuy() const {
    // A bought item needs a free slot in the bag.
    if (scene_.inventory.IsFull()) return -1;
    return BestIndex(kFirstMysterySlot, kLeastGainPerCoin, [&](int slot) {
        const ItemPtr& item = scene_.shop.ItemsInSlots()[slot];
        if (!item || scene_.shop.IsLocked(slot)) return 0.0f;
        const int price = scene_.shop.CalculateItemPrice(*item, false);
        // An item that costs more than the purse holds scores 0. The others compete by gain per
        // coin, so a cheap small gain can beat a dear large one.
        return price > scene_.inventory.Purse().coins ? 0 : appraiser_.Place(*item).gain / static_cast<float>(price);
    });
}

std::optional<Errands::ForgeJob> Errands::JobForForge() const {
    using enum ForgeModes;
    const Forge& forge = scene_.forge;
    const Equipment& worn = scene_.hero.worn;
    // The jobs are tried in a fixed order: augment, upgrade, reforge, extract. The first that is
    // affordable and useful wins, even if a later one would help more.
    if (forge.CanAfford(Augment) && !worn.MainHand()->Augmentation && worn.MainHand()->Tier >= ItemTiers::IV)
        return ForgeJob{Augment, worn.MainHand()};
    if (forge.CanAfford(Upgrade)) {
        if (const auto best = appraiser_.PlaceUpgrade(); best.gain > kLeastGain)
            return ForgeJob{Upgrade, worn[best.slot]};
    }
    for (const EquipmentSlots slot : EnumValues<EquipmentSlots>) {
        if (!forge.CanAfford(Reforge) || !worn[slot] || worn[slot]->Enchantments.size() < 3) continue;
        Item bare = *worn[slot];
        // Stripping a copy shows what the enchantments are worth. If the hero would lose 0.02
        // without them, that is below 0.03 and they are rolled anew; a loss of 0.05 keeps them.
        bare.Enchantments.clear();
        if (-appraiser_.Gain(slot, bare) < kPoorEnchantments) return ForgeJob{Reforge, worn[slot]};
    }
    if (!forge.CanAfford(Extract) || scene_.inventory.IsFull()) return std::nullopt;
    const auto isWanted = [&](Enchantment held) {
        return appraiser_.PlaceEnchantment(held).gain > kGainWorthExtracting;
    };
    // Looks through the bag, not the worn gear, and takes the first item with an enchantment that
    // would lift something worn by more than 0.05.
    for (const ItemPtr& item : scene_.inventory.Slots()) {
        if (item && std::ranges::any_of(item->Enchantments, isWanted)) return ForgeJob{Extract, item};
    }
    return std::nullopt;
}

ItemKinds Errands::WeakestKind() const {
    using enum ItemKinds;
    const Equipment& worn = scene_.hero.worn;
    constexpr EnumArray<WeaponTypes, ItemKinds> kWeapons{{Sword, Bow, Staff, Dagger, Polearm, Sword}};
    // The main hand asks for the kind of weapon already held, so that a gamble does not lead to
    // another weapon type.
    const EnumArray<EquipmentSlots, ItemKinds> kinds{
        {kWeapons[worn.MainHand()->WeapType], Armor, Offhand, Ring, Necklace}};
    return kinds[std::ranges::min(EnumValues<EquipmentSlots>, {}, [&](EquipmentSlots slot) {
        // An empty slot ranks below any tier and is filled first. Between equal tiers the earlier
        // slot wins.
        return worn[slot] ? static_cast<int>(worn[slot]->Tier) : -1;
    })];
}

bool Errands::WantsToSpin() const {
    return IsDoneWithCoins() && scene_.inventory.Purse().coins >= scene_.roulette.Price() &&
           !scene_.inventory.IsFull() && !UnlockedItemsOfKind(WeakestKind(), ItemTiers::I, scene_.context).empty();
}

ItemPtr Errands::ItemToExchange() const {
    if (!IsDoneWithCoins() || scene_.inventory.Purse().coins < scene_.exchange.Price()) return nullptr;
    for (const ItemPtr& item : scene_.inventory.Slots()) {
        // Items with a tier number below the current level are not offered. The tier must also
        // have something unlocked of the weakest kind, or there would be nothing to receive.
        if (item && !item->IsConsumable() && static_cast<int>(item->Tier) >= scene_.statistics.CurrentLevel &&
            !UnlockedItemsOfKind(WeakestKind(), item->Tier, scene_.context).empty())
            return item;
    }
    return nullptr;
}

bool Errands::WantsToPray(const Shrine& shrine) const {
    switch (shrine.Type) {
        case ShrineTypes::Healing: return scene_.combat.player.HealthFraction() < 0.4f;
        case ShrineTypes::Coins:
        case ShrineTypes::Resources:
            // These two are left alone on the first level and while a curse is active.
            return scene_.statistics.CurrentLevel > 0 && scene_.hero.effects.GetNumberOfactiveCurses() == 0;
        default: return true;
    }
}

std::optional<Cell> Errands::NextRoom() const {
    const std::vector<Room>& rooms = scene_.map.Map().Rooms();
    const int best = BestIndex(static_cast<int>(rooms.size()), 0, [&](int index) {
        // Rooms that cannot be entered, and those without appeal, score 0 and are never chosen.
        // Nothing is returned when that holds for all of them.
        return scene_.rooms.CanEnter(rooms[index].Position) ? Appeal(rooms[index]) : 0;
    });
    return best < 0 ? std::nullopt : std::optional(rooms[best].Position);
}

// What is free comes first, then the fights from the easiest up. A wounded hero leaves the elites alone.
float Errands::Appeal(const Room& room) const {
    const float health = scene_.combat.player.HealthFraction();
    switch (room.Type) {
        case RoomTypes::Chest:
        case RoomTypes::Gift:
        case RoomTypes::Talisman:
        case RoomTypes::Primal: return 7;
        case RoomTypes::Normal:
        case RoomTypes::Sacrificial: return 4;
        // At 0.9 health an elite scores 5 and comes before normal rooms. At 0.7 it scores 3, after
        // them but before the boss. At 0.5 it scores 1, behind the boss, and 0 once the boss is
        // dead.
        case RoomTypes::Elite: return health > 0.85f ? 5.0f : health > 0.6f ? 3.0f : scene_.road.Bosskilled() ? 0 : 1;
        case RoomTypes::Boss: return 2;
        // Without a neighbour to uncover or business to do, such a room scores 0. Otherwise the
        // bot would keep walking back into it.
        default: return HidesNeighbour(scene_.map.Map(), room.Position) || HasBusinessIn(room) ? 6 : 0;
    }
}

bool Errands::HasBusinessIn(const Room& room) const {
    switch (room.Type) {
        case RoomTypes::Shop:
            // Junk alone is reason for a visit once the boss is dead, or earlier if the middle
            // slot of the bag is taken.
            return SlotToBuy() >= 0 || (scene_.road.Bosskilled() && SlotOfJunk() >= 0) ||
                   (SlotOfJunk() >= 0 && scene_.inventory.Slots()[kInventorySlots / 2]);
        case RoomTypes::Forge: return JobForForge().has_value();
        case RoomTypes::Roulette: return WantsToSpin();
        case RoomTypes::Exchange: return ItemToExchange() != nullptr;
        case RoomTypes::Shrine: {
            const std::vector<Cell> cells = scene_.map.Map().GetShrineRooms();
            // A shrine is found by its room's place in the list of shrine rooms, so that list and
            // the level's shrines must keep the same order.
            const auto index = std::ranges::find(cells, room.Position) - cells.begin();
            const std::optional<Shrine>& shrine = scene_.shrines.CurrentLevelShrines().at(index);
            return shrine && WantsToPray(*shrine);
        }
        default: return false;
    }
}

// A sure thing from the shop comes before a gamble.
bool Errands::IsDoneWithCoins() const {
    return scene_.road.Bosskilled() && SlotToBuy() < 0;
}

}  // namespace ninefold
