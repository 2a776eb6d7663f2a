/*
 * Runs one crafting panel, with a Craft record supplying whatever differs between alchemy and
 * enchanting. Choosing an option makes the offers at once but takes no payment. The ingredient is
 * charged in OkButtonClicked, together with handing over the selected item. The Can methods guard
 * the matching actions, so a call at the wrong moment does nothing.
 */
#include "run/Crafting.h"

#include "combat/Player.h"
#include "model/Consumables.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int ONE_OF_ONE_COST = 20;
constexpr int ONE_OF_THREE_COST = 30;
constexpr int kOffers = 5;
constexpr int kOpenOffers = 3;

// Each kind picked is struck from the copy, so no two offers share a kind. allKinds must therefore
// hold at least kOffers different kinds.
std::vector<ItemPtr> MakeDifferentKinds(const auto& allKinds, Random& random, auto make) {
    std::vector kinds(allKinds.begin(), allKinds.end());
    std::vector<ItemPtr> offers;
    for (int i = 0; i < kOffers; ++i) {
        const auto kind = random.Pick(kinds);
        std::erase(kinds, kind);
        offers.push_back(make(kind));
    }
    return offers;
}

ItemPtr BrewOne(const RunContext& run) {
    return CreatePotion(run.game.random, run.player.PotionPower());
}

std::vector<ItemPtr> BrewChoice(const RunContext& run) {
    // Rolled once, so that the offers differ in kind but not in level.
    const int level = RollPotionLevel(run.game.random);
    return MakeDifferentKinds(kPotionKinds, run.game.random,
                              [&](PotionTypes type) { return CreatePotion(type, level, run.player.PotionPower()); });
}

ItemPtr InscribeOne(const RunContext& run) {
    return CreateEnchantScroll(run.game.random);
}

std::vector<ItemPtr> InscribeChoice(const RunContext& run) {
    const int level = RollScrollLevel(run.game.random);
    return MakeDifferentKinds(kNormalEnchantmentTypes, run.game.random,
                              [&](EnchantmentTypes type) { return CreateEnchantScroll(type, level, run.game.random); });
}

}  // namespace

const Craft kAlchemy{
    .panel = RunPanels::Alchemy,
    .ingredient = ResourceTypes::Herbs,
    .achievement = AchievementTypes::PotionsMade,
    .extraChoices = &PlayerData::ChoicePotionUnlocked,
    .makeOne = BrewOne,
    .makeChoice = BrewChoice,
};

const Craft kEnchanting{
    .panel = RunPanels::Enchanting,
    .ingredient = ResourceTypes::MagicDust,
    .achievement = AchievementTypes::ScrollsMade,
    .extraChoices = &PlayerData::ChoiceScrollUnlocked,
    .makeOne = InscribeOne,
    .makeChoice = InscribeChoice,
};

int Crafting::Cost(CraftOptions option) {
    return option == CraftOptions::OneOfOne ? ONE_OF_ONE_COST : ONE_OF_THREE_COST;
}

void Crafting::Open() {
    if (!CanOpen()) return;
    // Cancelling leaves the offers in place; they are dropped here, or CanChoose would refuse a
    // new choice.
    offers_.clear();
    run_.panels.Open(craft_.panel);
}

void Crafting::CancelButtonClicked() {
    run_.panels.CloseTop(craft_.panel);
}

bool Crafting::CanAfford(CraftOptions option) const {
    return run_.inventory.Amount(craft_.ingredient) >= Cost(option);
}

bool Crafting::CanChoose(CraftOptions option) const {
    // Offers already made block another choice, so they cannot be rolled again while the panel
    // stays open.
    return IsOnTop() && offers_.empty() && CanAfford(option);
}

void Crafting::Choose(CraftOptions option) {
    if (!CanChoose(option)) return;
    const bool single = option == CraftOptions::OneOfOne;
    // Kept because the price is worked out from it when the item is taken.
    optionChosen_ = option;
    offers_ = single ? std::vector{craft_.makeOne(run_)} : craft_.makeChoice(run_);
    // Slot 1 is the middle of the three open offers.
    selectedSlot_ = single ? 0 : 1;
}

bool Crafting::IsLocked(int slot) const {
    // Slots 0 to 2 are open from the start. With one extra choice, slot 3 gives 0 >= 1 and is
    // open, while slot 4 gives 1 >= 1 and is locked.
    return slot - kOpenOffers >= run_.game.*craft_.extraChoices;
}

bool Crafting::CanSelectSlot(int slot) const {
    return IsOnTop() && slot >= 0 && slot < std::ssize(offers_) && !IsLocked(slot);
}

void Crafting::SelectSlot(int slot) {
    if (CanSelectSlot(slot)) selectedSlot_ = slot;
}

std::string_view Crafting::Refusal() const {
    // No offers also yields an empty text, so CanTake has to test for offers itself.
    return offers_.empty() || run_.inventory.HasRoomFor(*offers_[selectedSlot_]) ? "" : kInventoryIsFull;
}

bool Crafting::CanTake() const {
    return IsOnTop() && !offers_.empty() && CanAfford(optionChosen_) && Refusal().empty();
}

void Crafting::OkButtonClicked() {
    if (!CanTake()) return;
    run_.inventory.AddResource(craft_.ingredient, -Cost(optionChosen_), false);
    run_.inventory.AddItemToInventory(offers_[selectedSlot_]);
    ++run_.statistics.ItemsCrafted;
    offers_.clear();
    run_.panels.Close(craft_.panel);
    // Emitted last, when payment, item and panel are all settled for whoever listens.
    run_.game.events.AchievementIncrement.Emit(craft_.achievement, 1);
}

}  // namespace ninefold
