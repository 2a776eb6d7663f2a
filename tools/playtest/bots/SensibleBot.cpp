/*
 * Turns the judgements of Tactics, Errands and Appraiser into clicks, a small step for each Act.
 * An open panel is answered first, then comes the fight, then gear, and last the way onward, so
 * what one step opens a later one answers. Two things are carried between steps: favourite_, which
 * tells Errands and Appraiser which weapon the hero prefers, and itemButton_, which must be set
 * before an item panel opens because AnswerPanel presses it blindly. Errands and Appraiser are
 * built anew in each step, as the previous one may have changed the scene.
 */
#include "playtest/bots/SensibleBot.h"

#include <algorithm>

#include "playtest/bots/Errands.h"
#include "playtest/bots/Tactics.h"
#include "run/RunScene.h"

namespace ninefold {
namespace {

// The least gain at which TakePrize stops rerolling: a prize of 0.02 is rerolled, one of 0.03 is
// kept.
constexpr float kGainWorthKeeping = 0.03f;
constexpr float kWhim = 0.6f;  // players differ in the talents that they like

// The first carried talisman and the first place for it on the bracelet.
std::optional<std::pair<int, int>> TalismanToWear(const BraceletController& bracelet) {
    // Skips places that are taken or locked. If none is free, this ends at kEquippedTalismanSlots
    // and the loop below does not run.
    int to = 0;
    while (to < kEquippedTalismanSlots && (bracelet.TalismanAt(to) || bracelet.IsLocked(to))) ++to;
    for (int from = kEquippedTalismanSlots; from < kTalismanSlots && to < kEquippedTalismanSlots; ++from) {
        if (bracelet.TalismanAt(from)) return std::pair(from, to);
    }
    return std::nullopt;
}

// Moves one talisman for each call and closes the panel once no move is left. TendGear opens it on
// the same test, so it is not opened just to be closed again.
void WearTalisman(BraceletController& bracelet) {
    if (const auto move = TalismanToWear(bracelet)) return bracelet.Move(move->first, move->second);
    bracelet.CloseBraceletPanel();
}

// An item that is not in the list gives the list's size, one past the last place, so callers must
// ask only for items that the choice holds.
int PlaceIn(const ItemChoice& choice, const ItemPtr& item) {
    return static_cast<int>(std::ranges::find(choice.Items(), item) - choice.Items().begin());
}

}  // namespace

bool SensibleBot::Act(RunScene& scene) {
    // Read on the first step, before better gear can replace the weapon; the hero must hold one in
    // the main hand by then. It stays fixed once it is not None.
    if (favourite_ == WeaponTypes::None) favourite_ = scene.hero.worn.MainHand()->WeapType;
    if (!scene.panels.Empty()) return AnswerPanel(scene);
    if (scene.combat.InCombat) return Fight(scene);
    // MoveOn runs only when TendGear found nothing to do; false from both means that the bot has
    // no move.
    return TendGear(scene) || MoveOn(scene);
}

bool SensibleBot::Fight(RunScene& scene) {
    // Outside the hero's turn nothing is clicked, and false tells the caller so.
    if (!scene.combat.IsHeroTurnOpen()) return false;
    if (scene.rooms.CanTakeSecret()) {
        scene.rooms.SecretClicked();
    } else if (const Enemy& target = ChooseTarget(scene); &target != scene.combat.selectedEnemy) {
        // ChoosePotion and ChooseCast read selectedEnemy, so the target is settled in a step of
        // its own before either is asked.
        scene.ui.OnUnitClicked(target);
    } else if (scene.healingPotion.CanUse() && NeedsHealingPotion(scene)) {
        scene.healingPotion.UseHealingPotion();
    } else if (const PotionUse potion = ChoosePotion(scene); potion.slot >= 0) {
        // This only opens the item panel; the potion is used when the next step answers it.
        OpenItem(scene, potion.slot, potion.thrown ? &ItemPanel::DropButtonClicked : &ItemPanel::UseButtonClicked);
    } else if (const int slot = ChooseCast(scene); slot >= 0) {
        scene.talentBar.Cast(slot);
    } else if (scene.ui.CanAttack()) {
        scene.ui.AttackButtonClicked();
    } else {
        scene.ui.EndTurnButtonClicked();
    }
    return true;
}

bool SensibleBot::TendGear(RunScene& scene) {
    const Errands errands(scene, favourite_);
    const bool full = scene.inventory.IsFull();
    if (scene.shop.CanLeaveSellingMode()) {
        // Selling mode comes before everything else here, so that Use is not pressed on a wanted
        // item while it lasts. One piece of junk goes in each step, then the shop returns.
        if (const int junk = errands.SlotOfJunk(); junk >= 0) {
            OpenItem(scene, junk, &ItemPanel::UseButtonClicked);
        } else {
            scene.shop.BackToShop();
        }
    } else if (const int slot = errands.SlotToUse(); slot >= 0) {
        const Item& item = *scene.inventory.ItemAt(slot);
        // A main-hand weapon may be judged best in the off hand, which has its own button; Use
        // serves for the rest.
        const bool secondWeapon =
            item.Type == ItemType::MainHand && Appraiser(scene, favourite_).Place(item).slot == EquipmentSlots::Offhand;
        OpenItem(scene, slot, secondWeapon ? &ItemPanel::OffhandButtonClicked : &ItemPanel::UseButtonClicked);
    } else if (full && errands.SlotOfJunk() >= 0) {
        // Junk is dropped only to make room; otherwise it stays in the bag for a shop.
        OpenItem(scene, errands.SlotOfJunk(), &ItemPanel::DropButtonClicked);
    } else if (TalismanToWear(scene.bracelet)) {
        scene.bracelet.OpenBraceletPanel();
    } else if (!full && scene.enchanting.CanAfford(CraftOptions::OneOfThree)) {
        // The options priced here and below are the ones that Craft chooses, and the two must stay
        // in step, or it would open a panel for something it cannot pay for.
        scene.enchanting.Open();
    } else if (!full && scene.alchemy.CanAfford(CraftOptions::OneOfOne)) {
        scene.alchemy.Open();
    } else {
        return false;
    }
    return true;
}

bool SensibleBot::MoveOn(RunScene& scene) const {
    // The level is left only when Errands names no further room, and by the secret exit if there
    // is one.
    if (const std::optional<Cell> room = Errands(scene, favourite_).NextRoom()) {
        scene.rooms.RoomClicked(*room);
    } else if (!scene.road.CanLeaveLevel()) {
        return false;
    } else if (scene.road.ShowsSecretLevelButton()) {
        scene.road.SecretLevelBtnClicked();
    } else {
        scene.road.NewLevelButtonClicked();
    }
    return true;
}

bool SensibleBot::AnswerPanel(RunScene& scene) {
    switch (scene.panels.Panels().back()) {
        // Null until OpenItem or Trade has set it, so no item panel may be opened by another
        // route.
        case RunPanels::Item: (scene.itemPanel.*itemButton_)(); break;
        case RunPanels::EnchantMode:
            scene.itemPanel.SlotClicked(
                SlotId(Appraiser(scene, favourite_).Place(scene.enchantMode.CurrentScroll()).slot));
            break;
        case RunPanels::Rewards: scene.rewards.CloseRewardsScreen(); break;
        case RunPanels::ItemReward: TakePrize(scene); break;
        case RunPanels::Bracelet: WearTalisman(scene.bracelet); break;
        case RunPanels::LevelUp: ChooseTalent(scene); break;
        case RunPanels::Shrine:
            if (Errands(scene, favourite_).WantsToPray(scene.shrines.CurrentShrine())) scene.shrines.PrayAtShrine();
            // Closes the shrine after a prayer as well as without one.
            scene.shrines.CloseShrinePanel();
            break;
        case RunPanels::Shop: Trade(scene); break;
        case RunPanels::Alchemy: Craft(scene, scene.alchemy); break;
        case RunPanels::Enchanting: Craft(scene, scene.enchanting); break;
        case RunPanels::Forge: UseForge(scene); break;
        case RunPanels::Roulette: Spin(scene); break;
        case RunPanels::Exchange: Exchange(scene); break;
        case RunPanels::StageSelect: ChooseStage(scene); break;
        case RunPanels::PreSacrificial: scene.road.EnterSacrificialPath(); break;
        case RunPanels::BeastEnd: scene.road.BeastOverBtnClicked(); break;
        case RunPanels::GameOver: scene.ui.GoToTownButtonClicked(); break;
        default: return false;  // it never opens the others
    }
    return true;
}

void SensibleBot::OpenItem(RunScene& scene, int slot, ItemButton button) {
    itemButton_ = button;
    scene.itemPanel.SlotClicked(slot);
}

void SensibleBot::TakePrize(RunScene& scene) const {
    Rewards& rewards = scene.rewards;
    // CanReroll is asked first, so the prize is appraised only when the answer could matter.
    if (rewards.CanReroll() && Appraiser(scene, favourite_).Place(*rewards.ShownPrize()->item).gain < kGainWorthKeeping)
        return rewards.RerollItem();
    rewards.CloseItemRewardScreen();
}

void SensibleBot::ChooseTalent(RunScene& scene) {
    LevelUpWindow& window = scene.levelUp;
    // Below the 0 that TalentAppeal gives an unusable talent, so the first selectable position is
    // taken even then.
    float best = -1;
    for (int position = 0; position < kOfferPositions; ++position) {
        if (!window.CanSelect(position)) continue;
        const float appeal = TalentAppeal(scene, *window.Offer()[position]) + random_.Real(0, kWhim);
        if (appeal <= best) continue;
        best = appeal;
        // Each better one replaces the last: scores of 1.2, 0.9 and 1.7 select positions 0 and 2,
        // and 2 is confirmed.
        window.Select(position);
    }
    window.Confirm();
}

// The stage is left to chance among those open, of which there must be at least one.
void SensibleBot::ChooseStage(RunScene& scene) {
    std::vector<int> open;
    for (int index = 0; index < std::ssize(scene.road.StageChoices()); ++index) {
        if (scene.road.CanSelectStage(index)) open.push_back(index);
    }
    scene.road.StageSelected(random_.Pick(open));
}

// It leaves after each purchase to put it on, which changes what else is worth buying.
void SensibleBot::Trade(RunScene& scene) {
    const Errands errands(scene, favourite_);
    if (errands.SlotToUse() >= 0) return scene.shop.CloseButtonClicked();
    // This switches the shop to selling mode, which TendGear then handles.
    if (errands.SlotOfJunk() >= 0) return scene.shop.SellButtonClicked();
    const int slot = errands.SlotToBuy();
    if (slot < 0) return scene.shop.CloseButtonClicked();
    // The shop's own slot click opens the item panel here, so the button is set without OpenItem.
    itemButton_ = &ItemPanel::UseButtonClicked;
    scene.shop.SlotClicked(slot);
}

void SensibleBot::Craft(RunScene& scene, Crafting& crafting) const {
    // The first step buys the offers; a later one, finding them there, chooses among them.
    if (crafting.Offers().empty())
        return crafting.Choose(&crafting == &scene.alchemy ? CraftOptions::OneOfOne : CraftOptions::OneOfThree);
    const Appraiser appraiser(scene, favourite_);
    const auto gain = [&](int slot) { return appraiser.Place(*crafting.Offers()[slot]).gain; };
    for (int slot = 0; crafting.CanSelectSlot(slot); ++slot) {
        // The selected slot is read again each time, so the choice climbs: gains of 0.1, 0.3 and
        // 0.2 from slot 0 end on slot 1. Equal gains change nothing.
        if (gain(slot) > gain(crafting.SelectedSlot())) crafting.SelectSlot(slot);
    }
    crafting.OkButtonClicked();
}

void SensibleBot::UseForge(RunScene& scene) const {
    Forge& forge = scene.forge;
    // An extraction takes a second visit, in which the enchantment to keep is chosen.
    if (forge.Step() == Forge::Steps::ChoosingEnchantment) {
        const Appraiser appraiser(scene, favourite_);
        const auto gain = [&](int place) {
            return appraiser.PlaceEnchantment(*forge.ExtractEnchantments()[place]).gain;
        };
        for (int place = 0; place < std::ssize(forge.ExtractEnchantments()); ++place) {
            if (forge.CanKeep(place) && gain(place) > gain(forge.SelectedPlace())) forge.ExtractSlotClicked(place);
        }
        return forge.ConfirmExtract();
    }
    const auto job = Errands(scene, favourite_).JobForForge();
    if (!job) return forge.CloseForge();
    // The mode goes first, and the item's place is looked up only afterwards, in the list as it
    // stands in that mode.
    forge.ModeClicked(job->mode);
    forge.SlotClicked(PlaceIn(forge.Choice(), job->item));
    forge.ActionButtonClicked();
}

void SensibleBot::Spin(RunScene& scene) const {
    RouletteWheel& wheel = scene.roulette;
    const Errands errands(scene, favourite_);
    // A wheel that is ready is spun before WantsToSpin is asked, so a kind already chosen is not
    // abandoned.
    if (wheel.CanSpin()) return wheel.SpinTheWheel();
    if (!errands.WantsToSpin()) return wheel.CloseRoulette();
    wheel.IconClicked(errands.WeakestKind());
    wheel.GoToWheel();
}

void SensibleBot::Exchange(RunScene& scene) const {
    ExchangeRoom& exchange = scene.exchange;
    const Errands errands(scene, favourite_);
    const ItemPtr item = errands.ItemToExchange();
    if (!item) return exchange.ClosePanel();
    // The order follows the panel's steps: the item, the button that leads to the kinds, the kind,
    // and the exchange itself.
    exchange.SlotClicked(PlaceIn(exchange.Choice(), item));
    exchange.ActionButtonClicked();
    exchange.IconClicked(errands.WeakestKind());
    exchange.ExchangeItem();
}

}  // namespace ninefold
