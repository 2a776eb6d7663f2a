/*
 * Gathers the actions that the scene allows at this moment and takes one of them at random. Act
 * builds a fresh OpenActions, whose constructor asks the scene's controllers what is open and
 * stores each answer as a bound call; TakeOne then runs one and the list is dropped. With panels
 * open, only the last one on the stack counts; otherwise fight, map and hero actions are pooled.
 * The draws share the bot's one Random, so the order in which actions are added also decides how
 * its numbers are spent.
 */
#include "playtest/bots/RandomBot.h"

#include <functional>
#include <vector>

#include "run/RunScene.h"

namespace ninefold {
namespace {

constexpr int kLongestPauseMs = 700;

// The actions open to the player. Those that differ only in their slot count as one, so that a full bag does not
// crowd out the attack button.
class OpenActions {
public:
    // The list is true only for the state in which it was built, so it must be used before
    // anything else changes the scene.
    OpenActions(RunScene& scene, Random& random) : scene_(scene), random_(random) {
        if (scene.panels.Empty()) {
            AddFight();
            AddMap();
            AddHero();
        } else {
            AddPanel(scene.panels.Panels().back());
        }
    }

    // False means that nothing was allowed, and then no random number is spent on the choice.
    bool TakeOne() {
        if (actions_.empty()) return false;
        random_.Pick(actions_)();
        return true;
    }

private:
    // Binds the controller by reference and the arguments by value, so the controller must outlive
    // the list. The arguments are deduced apart from Parameters, so they need only convert to what
    // the action takes.
    template <class Controller, class... Parameters>
    void Add(bool allowed, Controller& controller, void (Controller::*action)(Parameters...), auto... arguments) {
        if (allowed) actions_.emplace_back([&controller, action, arguments...] { (controller.*action)(arguments...); });
    }

    // Adds at most one entry however many slots pass the test: with slots 2, 5 and 9 open, one of
    // the three is drawn and the entry weighs as much as any single button.
    template <class Controller>
    void AddSlot(int slots, Controller& controller, bool (Controller::*allows)(int) const,
                 void (Controller::*action)(int)) {
        std::vector<int> open;
        for (int slot = 0; slot < slots; ++slot) {
            if ((controller.*allows)(slot)) open.push_back(slot);
        }
        // The slot is drawn while the list is being built, even if TakeOne then picks another
        // action.
        if (!open.empty()) Add(true, controller, action, random_.Pick(open));
    }

    template <class E>
    E Any() {
        return random_.Pick(EnumValues<E>);
    }
    // Callers pass this straight to Add, and arguments are evaluated before Add looks at its
    // condition, so a number is drawn even for an action that is not allowed.
    int AnyBelow(std::size_t count) { return random_.Range(0, static_cast<int>(count)); }

    void AddFight() {
        UIController& ui = scene_.ui;
        Add(ui.CanAttack(), ui, &UIController::AttackButtonClicked);
        Add(ui.CanEndTurn(), ui, &UIController::EndTurnButtonClicked);
        Add(scene_.healingPotion.CanUse(), scene_.healingPotion, &HealingPotion::UseHealingPotion);
        AddSlot(static_cast<int>(scene_.talentBar.Slots().size()), scene_.talentBar, &TalentBar::CanCast,
                &TalentBar::Cast);
        // Without std::cref the unit itself would be copied into the stored call. The draw happens
        // whether or not a fight is on, so it relies on aliveUnits having an entry.
        Add(true, ui, &UIController::OnUnitClicked, std::cref(*random_.Pick(scene_.combat.aliveUnits)));
    }

    // Rooms are weighed as slots are: one entry for all that can be entered, or a wide map would
    // drown the other actions.
    void AddMap() {
        std::vector<Cell> cells;
        for (const Room& room : scene_.map.Map().Rooms()) {
            if (scene_.rooms.CanEnter(room.Position)) cells.push_back(room.Position);
        }
        if (!cells.empty()) Add(true, scene_.rooms, &RoomEntry::RoomClicked, random_.Pick(cells));
        Add(scene_.rooms.CanTakeSecret(), scene_.rooms, &RoomEntry::SecretClicked);
        GameController& road = scene_.road;
        Add(road.CanLeaveLevel(), road, &GameController::NewLevelButtonClicked);
        // The secret level needs the ordinary way out to be open too, so when its button shows,
        // both exits are in the list.
        Add(road.CanLeaveLevel() && road.ShowsSecretLevelButton(), road, &GameController::SecretLevelBtnClicked);
        Add(scene_.shop.CanLeaveSellingMode(), scene_.shop, &Shop::BackToShop);
        Add(scene_.shop.CanLeaveSellingMode(), scene_.shop, &Shop::ExitSellingMode);
    }

    // Apart from the item slot, these are added without asking whether they would achieve
    // anything; opening and closing a panel for nothing is part of the play.
    void AddHero() {
        AddItemSlot();
        Add(true, scene_.inventory, &InventoryController::SortItems);
        Add(true, scene_.bracelet, &BraceletController::OpenBraceletPanel);
        Add(true, scene_.passives, &PassivePanel::Open);
        Add(true, scene_.unitDescription, &UnitDescription::InfoModeBtnClicked);
        // One draw settles which of the two is opened, so they share an entry. Both are lvalues of
        // the same type, so the conditional yields a reference to the scene's own object and not a
        // copy.
        Add(true, random_.Range(0, 2) == 0 ? scene_.alchemy : scene_.enchanting, &Crafting::Open);
        Add(true, scene_.ui, &UIController::ActivateTab, Any<RunTabs>());
        Add(true, scene_.ui, &UIController::ShowMenuPanel);
    }

    // Slot numbers run through to the necklace's, and AddSlot stops before its bound, hence the 1
    // added.
    void AddItemSlot() {
        AddSlot(SlotId(EquipmentSlots::Necklace) + 1, scene_.itemPanel, &ItemPanel::CanClickSlot,
                &ItemPanel::SlotClicked);
    }

    void AddPanel(RunPanels panel) {
        using enum RunPanels;
        // Some enumerators share their names with classes, such as Shop and Rewards. Before ::
        // only types and namespaces are looked up, so &Shop::SlotClicked still means the class.
        // There is no default, which lets a compiler warn when a new panel has no case.
        switch (panel) {
            case Item: return AddItem(scene_.itemPanel);
            case EnchantMode: AddItemSlot(); return Add(true, scene_.enchantMode, &EnchantMode::CancelEnchantMode);
            case Compare: return Add(true, scene_.comparePanel, &ComparePanel::ClosePanel);
            case TalentInfo: return Add(true, scene_.itemPanel, &ItemPanel::CloseTalentInfo);
            case Rewards: return Add(true, scene_.rewards, &Rewards::CloseRewardsScreen);
            case ItemReward: return AddPrize(scene_.rewards);
            case Bracelet: return AddBracelet(scene_.bracelet);
            case TalismanInfo: return Add(true, scene_.bracelet, &BraceletController::CloseTalismanInfo);
            case LevelUp:
                // Selecting and confirming are separate entries, so the selection may change
                // several times before it is confirmed.
                AddSlot(kOfferPositions, scene_.levelUp, &LevelUpWindow::CanSelect, &LevelUpWindow::Select);
                return Add(true, scene_.levelUp, &LevelUpWindow::Confirm);
            case Passives:
                Add(true, scene_.passives, &PassivePanel::PassiveSlotClicked, AnyBelow(kInventorySlots));
                return Add(true, scene_.passives, &PassivePanel::Close);
            case UnitDescription: return Add(true, scene_.unitDescription, &UnitDescription::CloseUnitInfoPanel);
            case Shrine:
                Add(scene_.shrines.CanPray(), scene_.shrines, &Shrines::PrayAtShrine);
                return Add(true, scene_.shrines, &Shrines::CloseShrinePanel);
            case Shop:
                AddSlot(kShopSlots, scene_.shop, &Shop::CanClickSlot, &Shop::SlotClicked);
                Add(true, scene_.shop, &Shop::SellButtonClicked);
                return Add(true, scene_.shop, &Shop::CloseButtonClicked);
            case Alchemy: return AddCrafting(scene_.alchemy);
            case Enchanting: return AddCrafting(scene_.enchanting);
            case Forge: return AddForge(scene_.forge);
            case Roulette: return AddRoulette(scene_.roulette);
            case Exchange: return AddExchange(scene_.exchange);
            case StageSelect:
                // There is no way to close this one, so with no selectable stage the list stays
                // empty and Act returns false.
                return AddSlot(static_cast<int>(scene_.road.StageChoices().size()), scene_.road,
                               &GameController::CanSelectStage, &GameController::StageSelected);
            case PreSacrificial: return Add(true, scene_.road, &GameController::EnterSacrificialPath);
            case BeastEnd: return Add(true, scene_.road, &GameController::BeastOverBtnClicked);
            case Menu: return Add(true, scene_.ui, &UIController::CloseMenuPanel);
            // Nothing is added here, so TakeOne returns false and Act reports that there was
            // nothing to do.
            case Ending: return;
            case GameOver: return Add(true, scene_.ui, &UIController::GoToTownButtonClicked);
        }
    }

    void AddItem(ItemPanel& panel) {
        Add(panel.CanUse(), panel, &ItemPanel::UseButtonClicked);
        Add(panel.CanEquipOffhand(), panel, &ItemPanel::OffhandButtonClicked);
        Add(panel.CanDrop(), panel, &ItemPanel::DropButtonClicked);
        Add(panel.ShownItem().Augmentation != nullptr, panel, &ItemPanel::AugmentationOnItemClicked);
        Add(scene_.comparePanel.CanOpen(), scene_.comparePanel, &ComparePanel::Open);
        Add(true, panel, &ItemPanel::CloseItemPanel);
    }

    void AddPrize(Rewards& rewards) {
        Add(rewards.CanReroll(), rewards, &Rewards::RerollItem);
        Add(true, rewards, &Rewards::RewardItemClicked);
        Add(true, rewards, &Rewards::CloseItemRewardScreen);
    }

    // Talismans are not pooled as slots are: three of them give up to seven entries, a move and an
    // info for each and one to close.
    void AddBracelet(BraceletController& bracelet) {
        for (int from = 0; from < kTalismanSlots; ++from) {
            if (!bracelet.TalismanAt(from)) continue;
            // The 2 lets the draw reach beyond the worn places into the first two carried ones, so
            // talismans can also be moved off the bracelet.
            const int to = AnyBelow(kEquippedTalismanSlots + 2);
            Add(bracelet.CanMove(from, to), bracelet, &BraceletController::Move, from, to);
            Add(true, bracelet, &BraceletController::ShowTalismanInfo, from);
        }
        Add(true, bracelet, &BraceletController::CloseBraceletPanel);
    }

    // The options, the offers and the taking belong to different stages; the Can tests sort them
    // out, so the stage itself is not asked for.
    void AddCrafting(Crafting& crafting) {
        for (const CraftOptions option : EnumValues<CraftOptions>)
            Add(crafting.CanChoose(option), crafting, &Crafting::Choose, option);
        AddSlot(static_cast<int>(crafting.Offers().size()), crafting, &Crafting::CanSelectSlot, &Crafting::SelectSlot);
        Add(crafting.CanTake(), crafting, &Crafting::OkButtonClicked);
        Add(true, crafting, &Crafting::CancelButtonClicked);
    }

    void AddForge(Forge& forge) {
        for (const ForgeModes mode : EnumValues<ForgeModes>)
            Add(forge.CanChooseMode(mode), forge, &Forge::ModeClicked, mode);
        // Item clicks depend on the step, while the other buttons have tests of their own.
        const bool choosingItem = forge.Step() == Forge::Steps::ChoosingItem;
        Add(choosingItem, forge, &Forge::SlotClicked, AnyBelow(forge.Choice().Items().size()));
        Add(choosingItem, forge, &Forge::ExtractMainSlotClicked);
        Add(forge.CanAct(), forge, &Forge::ActionButtonClicked);
        AddSlot(std::tuple_size_v<Forge::ExtractPlaces>, forge, &Forge::CanKeep, &Forge::ExtractSlotClicked);
        Add(forge.CanKeep(forge.SelectedPlace()), forge, &Forge::ConfirmExtract);
        Add(forge.CanClose(), forge, &Forge::CloseForge);
    }

    void AddRoulette(RouletteWheel& wheel) {
        Add(wheel.Step() == RouletteWheel::Steps::ChoosingKind, wheel, &RouletteWheel::IconClicked, Any<ItemKinds>());
        Add(wheel.CanGoToWheel(), wheel, &RouletteWheel::GoToWheel);
        Add(wheel.CanSpin(), wheel, &RouletteWheel::SpinTheWheel);
        Add(wheel.CanClose(), wheel, &RouletteWheel::CloseRoulette);
    }

    void AddExchange(ExchangeRoom& exchange) {
        // Splits the entries in two: items can be clicked in any other step, kinds and their
        // closing button only in this one.
        const bool choosingKind = exchange.Step() == ExchangeRoom::Steps::ChoosingKind;
        Add(!choosingKind, exchange, &ExchangeRoom::SlotClicked, AnyBelow(exchange.Choice().Items().size()));
        Add(exchange.CanChooseKind(), exchange, &ExchangeRoom::ActionButtonClicked);
        Add(choosingKind, exchange, &ExchangeRoom::IconClicked, Any<ItemKinds>());
        Add(choosingKind, exchange, &ExchangeRoom::CloseItemTypeSelectPanel);
        Add(exchange.CanExchange(), exchange, &ExchangeRoom::ExchangeItem);
        Add(true, exchange, &ExchangeRoom::ClosePanel);
    }

    RunScene& scene_;
    Random& random_;
    // Filled by the constructor alone; the calls inside refer to the scene's controllers.
    std::vector<std::function<void()>> actions_;
};

}  // namespace

// The temporary lives until the end of this statement, which is long enough for the action to run.
bool RandomBot::Act(RunScene& scene) {
    return OpenActions(scene, random_).TakeOne();
}

std::optional<Duration> RandomBot::Pause() {
    // Squared, so that most pauses are short.
    const int root = random_.Range(0, kLongestPauseMs);
    // Multiplying before dividing keeps the integer result from collapsing to 0: a root of 350
    // gives 122500 / 700 = 175 ms, and one of 70 gives 7 ms. The largest product, 490000, fits an
    // int easily.
    return std::chrono::milliseconds(root * root / kLongestPauseMs);
}

}  // namespace ninefold
