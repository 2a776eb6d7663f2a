/*
 * Queues what the hero gets and shows it one entry at a time, as a reward list or as a prize. The
 * Create and Show methods roll or take a reward and end in Show, which opens a panel only if
 * nothing else is waiting. The front of the queue is the entry on display, and its variant type
 * decides the panel. Closing a panel goes through ShowNext, which drops the front and moves on. An
 * item prize enters the inventory only when its panel is closed, while talents and talismans are
 * handed over before they are shown.
 */
#include "inventory/Rewards.h"

#include <algorithm>

#include "inventory/BraceletController.h"
#include "inventory/ItemPanel.h"
#include "model/HeroState.h"
#include "model/PanelStack.h"
#include "model/RunStatistics.h"
#include "progression/Talents.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

NINEFOLD_ENUM(GiftTypes, Item, Talent, Consumable, Talisman);

constexpr int kGiftedConsumables = 3;

RunPanels PanelOf(const std::variant<RewardList, Prize>& showing) {
    return std::holds_alternative<Prize>(showing) ? RunPanels::ItemReward : RunPanels::Rewards;
}

}  // namespace

void Rewards::OnRoomCleared(RoomTypes roomType, Stages stage) {
    CreateRewards(roomType, stage);
    if (roomType == RoomTypes::Sacrificial) ++run_.statistics.SacrificialRoomsCleared;
}

void Rewards::CreateRewards(RoomTypes roomType, Stages stage) {
    RoomLoot loot = RollRoomLoot(roomType, stage, inventory_, run_);
    // The list is queued before the prize, so when both dropped the prize waits until the list is
    // closed.
    if (!loot.list.Entries.empty()) Show(std::move(loot.list));
    if (loot.prize.item) Show(std::move(loot.prize));
}

void Rewards::CreateGiftRoomRewards() {
    switch (run_.game.random.Pick(EnumValues<GiftTypes>)) {
        case GiftTypes::Item: return ShowItemReward(RollGiftItem(run_));
        case GiftTypes::Talent: return GiveTalent();
        case GiftTypes::Consumable: return Show(Prize{.item = RollGiftConsumable(run_), .copies = kGiftedConsumables});
        case GiftTypes::Talisman: return CreateTalismanFromRoom();
    }
}

void Rewards::GiveTalent() {
    const TalentBase* talent = RollGiftTalent(run_);
    if (!talent) return;
    // The talent is given first, because the prize points at the hero's own Talent and not at the
    // catalogue entry that was rolled.
    talents_.SelectTalent(talent->talentName);
    Show(Prize{.talent = &run_.hero.talents.GetTalentWithName(talent->talentName)});
}

void Rewards::CreateTalismanFromRoom() {
    const TalismanBase* talisman = RollTalisman(run_);
    if (!talisman) return;
    bracelet_.AddTalismanToInventory(talisman->TName);
    Show(Prize{.talisman = &run_.hero.talismans.GetTalismanWithName(talisman->TName)});
}

void Rewards::CreatePrimalItem() {
    ShowItemReward(RollPrimalItem(run_));
}

void Rewards::ShowItemReward(ItemPtr item) {
    if (item) Show(Prize{.item = std::move(item)});
}

void Rewards::ShowForgedItem(ItemPtr item) {
    // Zero copies mark an item the hero holds: closing adds nothing, WouldBeLost and HoldsAnItem
    // pass over it, and a click opens it in Forge mode.
    Show(Prize{.item = std::move(item), .copies = 0});
}

const RewardList* Rewards::ShownList() const {
    // While ShowNext changes panels both can be open at once; the type of the front entry then
    // decides, so the list gives null as soon as a prize is in front.
    return run_.panels.IsOpen(RunPanels::Rewards) ? std::get_if<RewardList>(&waiting_.front()) : nullptr;
}

const Prize* Rewards::ShownPrize() const {
    return run_.panels.IsOpen(RunPanels::ItemReward) ? std::get_if<Prize>(&waiting_.front()) : nullptr;
}

void Rewards::CloseRewardsScreen() {
    if (run_.panels.IsTop(RunPanels::Rewards)) ShowNext();
}

bool Rewards::CanReroll() const {
    // The check for the top panel must come first, since ShownPrize gives null when the prize
    // panel is not open.
    return run_.panels.IsTop(RunPanels::ItemReward) && ShownPrize()->rerollsLeft > 0;
}

void Rewards::RerollItem() {
    if (!CanReroll()) return;
    Prize& prize = std::get<Prize>(waiting_.front());
    // With no replacement the old item stays, and the reroll is spent all the same. Prizes built
    // in this class start with 0 rerolls, so only one from RollRoomLoot can bring any.
    if (ItemPtr replacement = RollReplacement(*prize.item, run_)) prize.item = std::move(replacement);
    --prize.rerollsLeft;
}

void Rewards::RewardItemClicked() {
    if (!run_.panels.IsTop(RunPanels::ItemReward)) return;
    const Prize& prize = *ShownPrize();
    itemPanel_.ShowItem(prize.item, prize.copies == 0 ? ItemModes::Forge : ItemModes::Reward);
}

bool Rewards::WouldBeLost() const {
    const Prize* prize = ShownPrize();
    return prize && prize->item && prize->copies > 0 && !inventory_.HasRoomFor(*prize->item);
}

bool Rewards::HoldsAnItem() const {
    return std::ranges::any_of(waiting_, [](const Showing& showing) {
        const Prize* prize = std::get_if<Prize>(&showing);
        return prize && prize->item && prize->copies > 0;
    });
}

void Rewards::CloseItemRewardScreen() {
    if (!run_.panels.IsTop(RunPanels::ItemReward)) return;
    const Prize& prize = *ShownPrize();
    // This has to come before ShowNext, which removes the queue entry that the reference points
    // into.
    if (prize.copies > 0) inventory_.AddItemToInventory(prize.item, prize.copies);
    ShowNext();
}

void Rewards::Show(Showing showing) {
    waiting_.push_back(std::move(showing));
    // Another entry is already on display; ShowNext will open the panel for this one when its turn
    // comes.
    if (waiting_.size() > 1) return;
    // A fight can end under the item panel, which the prize needs, and where "Throw" would now waste the potion.
    itemPanel_.Dismiss();
    run_.panels.Open(PanelOf(waiting_.front()));
}

void Rewards::ShowNext() {
    const RunPanels finished = PanelOf(waiting_.front());
    waiting_.pop_front();
    ++shownCount_;
    // The next panel opens first, so that whoever hears of the closing sees that a reward still waits.
    if (!waiting_.empty()) run_.panels.Open(PanelOf(waiting_.front()));
    // Two prizes in a row share a panel, which then stays open, and only shownCount_ tells them
    // apart. After a list followed by a prize, Rewards is closed here with ItemReward already
    // open.
    if (waiting_.empty() || PanelOf(waiting_.front()) != finished) run_.panels.Close(finished);
}

}  // namespace ninefold
