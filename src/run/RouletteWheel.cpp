/*
 * Sells a spin in fixed steps, from choosing a kind through paying to spinning, with step_
 * deciding which clicks count. GoToWheel takes the coins and fills the four slots, and
 * SpinTheWheel starts a routine that turns the wheel frame by frame and then hands over the prize.
 * Only entering the room again returns to the first step.
 */
#include "run/RouletteWheel.h"

#include <cmath>

#include "inventory/ItemGeneration.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int rollPrice = 100;
constexpr int rollPricePerLevel = 100;
constexpr float kFullTurn = 360;
constexpr int kLeastSpinSpeed = 20;  // degrees a frame, like the resting speed
constexpr int kSpinSpeedLimit = 50;
constexpr float kFriction = 0.125f;
constexpr float kRestingSpeed = 0.08f;
constexpr Duration kPauseBeforePrize = 1s;

}  // namespace

void RouletteWheel::OnRouletteEnter() {
    step_ = Steps::ChoosingKind;
    angle_ = 0;
    run_.panels.Open(RunPanels::Roulette);
}

void RouletteWheel::IconClicked(ItemKinds kind) {
    if (IsAt(Steps::ChoosingKind)) selectedType_ = kind;
}

int RouletteWheel::Price() const {
    // At level 2 a spin costs 100 + 100 * 2 = 300.
    return rollPrice + rollPricePerLevel * run_.statistics.CurrentLevel;
}

std::string_view RouletteWheel::Refusal() const {
    if (run_.inventory.Purse().coins < Price()) return kNotEnoughCoins;
    if (run_.inventory.IsFull()) return kInventoryIsFull;
    if (UnlockedItemsOfKind(selectedType_, ItemTiers::I, run_).empty()) return kNothingOfThisKind;
    return {};
}

void RouletteWheel::GoToWheel() {
    if (!CanGoToWheel()) return;
    step_ = Steps::Paid;
    run_.inventory.AddResource(ResourceTypes::Coins, -Price(), false);
    FillSlotsWithItems();
}

int RouletteWheel::PrizeAt(float angle) {
    // An angle of 100 lies in quarter 1 and gives slot 2; 300 lies in quarter 3 and wraps to slot
    // 0.
    const int quarter = static_cast<int>(angle / (kFullTurn / 4));
    return (quarter + 1) % 4;
}

void RouletteWheel::SpinTheWheel() {
    if (!CanSpin()) return;
    // From here the panel can be neither closed nor spun again.
    step_ = Steps::Spinning;
    Spin();
}

void RouletteWheel::CloseRoulette() {
    if (CanClose()) run_.panels.Close(RunPanels::Roulette);
}

void RouletteWheel::FillSlotsWithItems() {
    for (std::size_t tier = 0; tier < itemsInSlots_.size(); ++tier) {
        const auto bases = UnlockedItemsOfKind(selectedType_, static_cast<ItemTiers>(tier), run_);
        itemsInSlots_[tier] = CreateItemOutOfBase(*run_.game.random.Pick(bases), {.addType = true}, run_);
    }
}

Routine RouletteWheel::Spin() {
    Random& random = run_.game.random;
    auto speed = static_cast<float>(random.Range(kLeastSpinSpeed, kSpinSpeedLimit));
    while (speed >= kRestingSpeed) {
        co_await run_.clock.NextFrame();
        angle_ = std::fmod(angle_ + speed, kFullTurn);
        // Each frame takes off 0.625 to 1.25 percent of the speed, so at 20 degrees the loss is
        // 0.125 to 0.25.
        speed -= speed * random.Real(0.05f, 0.1f) * kFriction;
    }
    co_await run_.clock.Wait(kPauseBeforePrize);
    run_.panels.Close(RunPanels::Roulette);
    run_.rewards.ShowItemReward(itemsInSlots_[PrizeAt(angle_)]);
}

}  // namespace ninefold
