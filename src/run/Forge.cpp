/*
 * Drives a forge visit as a small state machine: a mode, then an item, and for Extract also the
 * enchantment to keep. The dust is paid when the item is worked, after CanAct has checked
 * everything. Reforge, Upgrade and Augment change the item and close the panel at once. Extract
 * stays open until ConfirmExtract turns one enchantment into a scroll.
 */
#include "run/Forge.h"

#include <fmt/core.h>

#include <algorithm>

#include "inventory/ItemGeneration.h"
#include "model/Consumables.h"
#include "model/Text.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

struct Operation {
    int cost = 0;
    std::optional<AchievementTypes> achievement;
    std::string_view helpText;
};

// Rows are matched to ForgeModes by position, so both must keep the same order. A mode without an
// achievement has nullopt.
constexpr EnumArray<ForgeModes, Operation> kOperations{{{
    {5, AchievementTypes::Extract, "Remove all enchantments from the item, pick one and transform it to a scroll"},
    {10, AchievementTypes::Reforge, "Transform all item enchantments into new ones"},
    {30, AchievementTypes::Upgrade, "Increases damage/armor of an item and the levels of all enchantments"},
    {30, std::nullopt, "Add random passive talent to a weapon"},
}}};

// Augment takes only main-hand items that carry no augmentation yet. The other modes take anything
// but consumables, and Extract also insists on an enchantment, because Arrange reads the first one
// unchecked.
bool IsEligible(const Item& item, ForgeModes mode) {
    if (mode == ForgeModes::Augment) return item.Type == ItemType::MainHand && item.Augmentation == nullptr;
    return !item.IsConsumable() && (mode != ForgeModes::Extract || !item.Enchantments.empty());
}

// One goes in the middle, two to either side.
Forge::ExtractPlaces Arrange(const std::vector<Enchantment>& enchantments) {
    if (enchantments.size() == 1) return {std::nullopt, enchantments[0], std::nullopt};
    if (enchantments.size() == 2) return {enchantments[0], std::nullopt, enchantments[1]};
    return {enchantments[0], enchantments[1], enchantments[2]};
}

}  // namespace

int Forge::Cost(ForgeModes mode) {
    return kOperations[mode].cost;
}

std::string_view Forge::HelpText(ForgeModes mode) {
    return kOperations[mode].helpText;
}

std::string Forge::ExtractDescription(const Enchantment& enchantment) {
    return fmt::format("increases {} by {}", ShownName(enchantment.Type), Decimal(enchantment.TableValue()));
}

void Forge::OnForgeEnter() {
    step_ = Steps::ChoosingMode;
    shownHelp_.reset();
    run_.panels.Open(RunPanels::Forge);
}

void Forge::CloseForge() {
    if (CanClose()) run_.panels.Close(RunPanels::Forge);
}

bool Forge::CanAfford(ForgeModes mode) const {
    return run_.inventory.Purse().fieryDust >= Cost(mode);
}

void Forge::ModeClicked(ForgeModes mode) {
    if (!CanChooseMode(mode)) return;
    mode_ = mode;
    // EligibleItems filters by mode_, so the mode has to be set before this.
    choice_ = ItemChoice(EligibleItems());
    shownHelp_.reset();
    step_ = Steps::ChoosingItem;
}

void Forge::ShowHelpPanel(ForgeModes mode) {
    if (IsAt(Steps::ChoosingMode)) shownHelp_ = mode;
}

void Forge::SlotClicked(int slot) {
    if (IsAt(Steps::ChoosingItem)) choice_.Select(slot);
}

void Forge::ExtractMainSlotClicked() {
    if (IsAt(Steps::ChoosingItem) && choice_.SelectedItem())
        run_.itemPanel.ShowItem(choice_.SelectedItem(), ItemModes::Forge);
}

std::string_view Forge::Refusal() const {
    const ItemPtr item = choice_.SelectedItem();
    // Only Extract puts something new into the bag, so the other modes need no room.
    if (!item || mode_ != ForgeModes::Extract) return {};
    const auto fits = [this](const Enchantment& enchantment) { return HasRoomForScroll(enchantment); };
    // One enchantment that fits is enough. If none did, the player would land in the last step
    // with nothing to keep, and CanClose is false there.
    return std::ranges::any_of(item->Enchantments, fits) ? "" : kInventoryIsFull;
}

bool Forge::CanAct() const {
    return IsAt(Steps::ChoosingItem) && choice_.SelectedItem() && CanAfford(mode_) && Refusal().empty();
}

void Forge::ActionButtonClicked() {
    if (!CanAct()) return;
    // The check is not repeated after this point: the work below moves on to another step or
    // closes the panel, and either makes CanAct false.
    run_.inventory.AddResource(ResourceTypes::FieryDust, -Cost(mode_), false);
    if (mode_ == ForgeModes::Extract) {
        Extract(choice_.SelectedItem());
    } else {
        Rework(choice_.SelectedItem());
    }
    if (const auto achievement = kOperations[mode_].achievement)
        run_.game.events.AchievementIncrement.Emit(*achievement, 1);
}

bool Forge::CanKeep(int place) const {
    // The range is tested before the place is read. A place may also be vacant, as the middle one
    // is when the item had two enchantments.
    if (!IsAt(Steps::ChoosingEnchantment) || place < 0 || place >= std::ssize(extractEnchantments_)) return false;
    const auto& enchantment = extractEnchantments_[place];
    return enchantment && HasRoomForScroll(*enchantment);
}

void Forge::ExtractSlotClicked(int place) {
    if (CanKeep(place)) selectedPlace_ = place;
}

void Forge::ConfirmExtract() {
    // selectedPlace_ starts at 0 and changes only through CanKeep, so it is a valid index even
    // before that test.
    const auto& kept = extractEnchantments_[selectedPlace_];
    if (!kept || !CanKeep(selectedPlace_)) return;
    // With the panel closed CanKeep turns false, so a second click makes no second scroll.
    run_.panels.Close(RunPanels::Forge);
    run_.inventory.AddItemToInventory(CreateEnchantScroll(kept->Type, kept->Level, run_.game.random));
}

std::vector<ItemPtr> Forge::EligibleItems() const {
    const Equipment& worn = run_.inventory.Worn();
    std::vector<ItemPtr> items(run_.inventory.Slots().begin(), run_.inventory.Slots().end());
    // Worn items follow those of the bag. Vacant places come as null and are dropped below, where
    // the null test must precede IsEligible.
    items.insert(items.end(), {worn.MainHand(), worn.Offhand(), worn.Armor(), worn.Ring(), worn.Necklace()});
    std::erase_if(items, [this](const ItemPtr& item) { return !item || !IsEligible(*item, mode_); });
    return items;
}

bool Forge::HasRoomForScroll(const Enchantment& enchantment) const {
    // Describes the scroll by type, enchantment and level, so that room can be checked without
    // creating it.
    return run_.inventory.HasRoomFor({.Type = ItemType::Consumable,
                                      .EnchantType = enchantment.Type,
                                      .ConsumType = ConsumableType::Scroll,
                                      .ConsumableLevel = enchantment.Level});
}

void Forge::Extract(const ItemPtr& item) {
    // The places hold copies, so they survive the clearing of the item at the end. Arranging after
    // that would find nothing.
    extractEnchantments_ = Arrange(item->Enchantments);
    // CanKeep accepts a place only in this step, so the step must change before the loop.
    step_ = Steps::ChoosingEnchantment;
    // Each place that can be kept replaces the one before, so the lowest wins. With enchantments
    // at 0 and 2, place 0 ends up selected if both fit, and place 2 if only that one does.
    for (const int place : {2, 1, 0}) ExtractSlotClicked(place);
    run_.inventory.ChangeItem(item, [](Item& changed) { changed.Enchantments.clear(); });
}

void Forge::Rework(const ItemPtr& item) {
    // The item is changed in place and stays where it was, in the bag or worn. Exactly one of the
    // three tests holds, since Extract never comes here.
    run_.inventory.ChangeItem(item, [this](Item& changed) {
        if (mode_ == ForgeModes::Reforge) ReforgeItem(changed, run_);
        if (mode_ == ForgeModes::Upgrade) changed.UpgradeItem(1, run_.game.events);
        if (mode_ == ForgeModes::Augment) AddAugmentationToWeapon(changed, run_);
    });
    run_.panels.Close(RunPanels::Forge);
    // Reforge alone goes on to show the item, once the forge panel is closed.
    if (mode_ == ForgeModes::Reforge) run_.rewards.ShowForgedItem(item);
}

}  // namespace ninefold
