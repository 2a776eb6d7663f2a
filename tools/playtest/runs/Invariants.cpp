/*
 * Examines a run without changing it and names the first rule it finds broken, as a view of a
 * string literal that stays valid; an empty view means nothing was found. One entry point runs
 * checks that hold at any moment, while the other judges only a scene that has come to rest.
 */
#include "playtest/runs/Invariants.h"

#include <algorithm>

#include "run/RunScene.h"

namespace ninefold {
namespace {

std::string_view CheckAmounts(const RunScene& scene) {
    const Player& player = scene.combat.player;
    for (const Unit* unit : scene.combat.aliveUnits) {
        if (unit->CurrentHealth() < 0 || unit->CurrentHealth() > unit->MaxHealth()) return "health is out of range";
        if (!unit->Dead && unit->CurrentHealth() == 0) return "a unit lives without health";
    }
    // Mana deliberately stays above a maximum that has fallen, until it next changes.
    if (player.CurrentMana() < 0 || player.MaxMana() < 0) return "mana is out of range";
    for (const ResourceTypes resource : EnumValues<ResourceTypes>) {
        if (scene.inventory.Amount(resource) < 0) return "a currency is negative";
    }
    return {};
}

std::string_view CheckItems(const RunScene& scene) {
    // Has room for every slot that can hold an item, so `end` cannot run past it. Empty slots are
    // skipped and take no place.
    std::array<const Item*, EnumCount<EquipmentSlots> + kInventorySlots + kShopSlots> held{};
    auto* end = held.begin();
    if (!scene.hero.worn.MainHand()) return "the hero has no weapon";
    for (const ItemPtr& item : scene.hero.worn) {
        if (!item) continue;
        if (!item->OnPlayer || item->IsConsumable()) return "a worn item is not fit to be worn";
        *end++ = item.get();
    }
    for (const ItemPtr& item : scene.inventory.Slots()) {
        if (!item) continue;
        if (item->OnPlayer) return "an item of the bag counts as worn";
        if (item->Quantity < 1) return "the bag holds an empty stack";
        *end++ = item.get();
    }
    for (const ItemPtr& item : scene.shop.ItemsInSlots()) {
        if (item) *end++ = item.get();
    }
    // Sorting brings equal pointers together: A, B, A becomes A, A, B, and the neighbours match.
    // std::less orders unrelated pointers reliably, which a plain < does not promise.
    std::sort(held.begin(), end, std::less{});
    return std::adjacent_find(held.begin(), end) == end ? "" : "an item is in two places";
}

std::string_view CheckTurn(const RunScene& scene) {
    const CombatController& combat = scene.combat;
    const Unit* active = combat.turns.activeUnit();
    if (combat.EnemyCount() > kEnemySpots) return "there are too many enemies";
    if (combat.turns.IsHeroTurn() && active != &combat.player) return "two turns run at once";
    if (!combat.InCombat) return active || combat.EnemyCount() > 0 ? "a fight goes on outside a fight" : "";
    // A fight whose hero is dead or whose enemies are gone is still winding down, so the rules
    // below do not apply to it.
    if (combat.player.Dead || combat.EnemyCount() == 0) return {};
    // Exactly one match is wanted, so this also catches a missing active unit and one listed
    // twice.
    if (std::ranges::count(combat.aliveUnits, active) != 1) return "no living unit has the turn";
    if (!combat.selectedEnemy || combat.selectedEnemy->Dead) return "no living enemy is selected";
    return {};
}

}  // namespace

std::string_view FindViolation(const RunScene& scene) {
    for (const auto check : {CheckAmounts, CheckItems, CheckTurn}) {
        if (const std::string_view violation = check(scene); !violation.empty()) return violation;
    }
    return {};
}

std::string_view FindDeadEnd(const RunScene& scene) {
    // While the clock has work or a panel is open, the scene may still move on, so nothing is
    // judged yet.
    if (!scene.clock.Idle() || !scene.panels.Empty()) return {};
    if (scene.combat.InCombat) return scene.combat.CanEndTurn() ? "" : "the fight waits, but not for the hero";
    const auto canEnter = [&](const Room& room) { return scene.rooms.CanEnter(room.Position); };
    // Outside a fight, either leaving the level or one room that can be entered is enough.
    if (scene.road.CanLeaveLevel() || std::ranges::any_of(scene.map.Map().Rooms(), canEnter)) return {};
    return "the map offers no way on";
}

}  // namespace ninefold
