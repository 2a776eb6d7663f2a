/*
 * Turns a click on a room into what happens there, and handles the secret that a fight room may
 * hold. RoomClicked makes the room current and then hands it on by type: fights go to the combat
 * controller, chests and finds pay out and are cleared at once, and service rooms open but stay
 * enterable. secret_ lasts from the start of a fight until it is taken or another room is entered.
 */
#include "run/RoomEntry.h"

#include "combat/CombatController.h"
#include "model/HeroState.h"
#include "model/Numbers.h"
#include "run/ExchangeRoom.h"
#include "run/Forge.h"
#include "run/RouletteWheel.h"
#include "run/Shop.h"
#include "run/Shrines.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int BASE_SECRET_CHANCE = 25;

}  // namespace

bool RoomEntry::CanEnter(Cell cell) const {
    const Room* room = map_.Map().At(cell);
    return room && room->Visible && !room->Cleared && run_.panels.Empty() && !run_.combat.InCombat;
}

void RoomEntry::RoomClicked(Cell cell) {
    if (!CanEnter(cell)) return;
    // This has to come first: the switch reads CurrentRoom, and the handlers clear whichever room
    // is current. CanEnter has already shown that the cell holds a room, so the pointer is not
    // null.
    map_.SetCurrentRoom(cell);
    run_.itemPanel.EndSelling();
    secret_.reset();

    switch (const RoomTypes type = map_.CurrentRoom()->Type) {
        case RoomTypes::Normal:
        case RoomTypes::Elite:
        case RoomTypes::Boss:
        case RoomTypes::Sacrificial: StartFight(type); break;
        case RoomTypes::Chest: OpenChest(); break;
        case RoomTypes::Gift:
        case RoomTypes::Talisman:
        case RoomTypes::Primal: TakeFind(type); break;
        case RoomTypes::Shrine:
        case RoomTypes::Shop:
        case RoomTypes::Forge:
        case RoomTypes::Roulette:
        case RoomTypes::Exchange: Visit(type, cell); break;
        // MapGenerator places none of these, and a click would only make such a room current.
        case RoomTypes::AdditionalNormal:
        case RoomTypes::Miniboss:
        case RoomTypes::Minigame: break;
    }
}

void RoomEntry::SecretClicked() {
    if (!CanTakeSecret()) return;
    // Dropped before the reward is made, so that a second click finds no secret to take.
    secret_.reset();
    run_.rewards.CreateRewards(RoomTypes::Normal);
    // This count starts again on each new level and decides whether the secret level is offered;
    // the total below is not reset with it.
    ++run_.statistics.secretsDiscovered;
    ++run_.statistics.TotalSecretsDiscovered;
    run_.game.events.AchievementIncrement.Emit(AchievementTypes::Secret, 1);
}

void RoomEntry::StartFight(RoomTypes type) {
    run_.combat.InitiateNewRoom(type);
    run_.tab = RunTabs::Skills;

    Random& random = run_.game.random;
    const bool mayHoldSecret = type == RoomTypes::Normal || type == RoomTypes::Elite;
    // Boss and sacrificial rooms stop at the first test and use up no random draw.
    if (mayHoldSecret && random.Percent() < BASE_SECRET_CHANCE) secret_ = Secret{random.Real(0, 1), random.Real(0, 1)};
}

void RoomEntry::OpenChest() {
    run_.rewards.CreateRewards(RoomTypes::Chest);
    map_.CurrentRoomCleared(false);
    run_.combat.HealUnit(run_.player,
                         Truncate(run_.hero.talismans.GetEquippedTalismanValue(TalismanNames::ChestHpRegen)));
}

void RoomEntry::TakeFind(RoomTypes type) {
    if (type == RoomTypes::Gift) run_.rewards.CreateGiftRoomRewards();
    if (type == RoomTypes::Talisman) run_.rewards.CreateTalismanFromRoom();
    if (type == RoomTypes::Primal) run_.rewards.CreatePrimalItem();
    map_.CurrentRoomCleared(false);
}

void RoomEntry::Visit(RoomTypes type, Cell cell) {
    if (type == RoomTypes::Shrine) rooms_.shrines.OnShrineEnter(cell);
    if (type == RoomTypes::Shop) rooms_.shop.ShowShopPanel();
    if (type == RoomTypes::Forge) rooms_.forge.OnForgeEnter();
    if (type == RoomTypes::Roulette) rooms_.roulette.OnRouletteEnter();
    if (type == RoomTypes::Exchange) rooms_.exchange.OnRoomEnter();
    // Passing true reveals the neighbours but leaves the room uncleared, so the hero can come back
    // even after buying nothing.
    map_.CurrentRoomCleared(true);
}

}  // namespace ninefold
