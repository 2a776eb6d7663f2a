/*
 * Trades a bag item for a random one in two steps on the same panel: first the item, then the kind
 * wanted. Each handler acts only in its own step while the panel is on top. Nothing is paid or
 * removed before ExchangeItem.
 */
#include "run/ExchangeRoom.h"

#include "inventory/ItemGeneration.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr int perLevelPrice = 100;

}  // namespace

void ExchangeRoom::OnRoomEnter() {
    std::vector<ItemPtr> items(run_.inventory.Slots().begin(), run_.inventory.Slots().end());
    // Empty slots and consumables drop out, so positions in the choice differ from bag slots.
    // ExchangeItem looks the slot up again for that reason.
    std::erase_if(items, [](const ItemPtr& item) { return !item || item->IsConsumable(); });
    choice_ = ItemChoice(std::move(items));
    step_ = Steps::ChoosingItem;
    run_.panels.Open(RunPanels::Exchange);
}

void ExchangeRoom::ClosePanel() {
    run_.panels.CloseTop(RunPanels::Exchange);
}

void ExchangeRoom::SlotClicked(int slot) {
    if (IsAt(Steps::ChoosingItem)) choice_.Select(slot);
}

void ExchangeRoom::ActionButtonClicked() {
    if (CanChooseKind()) step_ = Steps::ChoosingKind;
}

void ExchangeRoom::IconClicked(ItemKinds kind) {
    if (IsAt(Steps::ChoosingKind)) selectedType_ = kind;
}

void ExchangeRoom::CloseItemTypeSelectPanel() {
    if (IsAt(Steps::ChoosingKind)) step_ = Steps::ChoosingItem;
}

int ExchangeRoom::Price() const {
    // Level 0 costs 100 coins, level 4 costs 500.
    return perLevelPrice * (run_.statistics.CurrentLevel + 1);
}

std::string_view ExchangeRoom::Refusal() const {
    if (run_.inventory.Purse().coins < Price()) return kNotEnoughCoins;
    if (Candidates().empty()) return kNothingOfThisKind;
    return {};
}

void ExchangeRoom::ExchangeItem() {
    if (!CanExchange()) return;
    const ItemPtr given = choice_.SelectedItem();
    // CanExchange has found this list non-empty, so Pick below has something to draw from.
    const auto candidates = Candidates();
    run_.inventory.AddResource(ResourceTypes::Coins, -Price(), false);
    run_.inventory.MakeSlotEmpty(run_.inventory.FindSlot(*given));

    // The new item is rolled with as many enchantments as the old one had: two for two.
    const ItemRoll roll{.numberOfEnch = static_cast<int>(given->Enchantments.size()), .addType = true};
    ItemPtr received = CreateItemOutOfBase(*run_.game.random.Pick(candidates), roll, run_);
    run_.panels.Close(RunPanels::Exchange);
    run_.rewards.ShowItemReward(std::move(received));
}

std::vector<const ItemBase*> ExchangeRoom::Candidates() const {
    const ItemPtr given = choice_.SelectedItem();
    // Candidates share the tier of the item given. With no item selected there are none.
    return given ? UnlockedItemsOfKind(selectedType_, given->Tier, run_) : std::vector<const ItemBase*>();
}

}  // namespace ninefold
