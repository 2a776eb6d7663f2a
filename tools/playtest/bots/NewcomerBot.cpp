/*
 * Plays like someone new to the game: it casts whatever is ready, compares gear by its one large
 * number and walks to the nearest room it wants. Act takes a single step per call, answering an
 * open panel first, then fighting, then changing gear, then moving on. Some steps span two calls,
 * since clicking an item opens a panel that the next call answers with the button remembered in
 * `itemButton_`. Between calls it also remembers where it last went and which lasting rooms it has
 * visited on each level.
 */
#include "playtest/bots/NewcomerBot.h"

#include <algorithm>

#include "run/RunScene.h"

namespace ninefold {
namespace {

constexpr float kDrinksBelow = 0.4f;
constexpr float kDaresEliteAbove = 0.6f;

// The number in large print on the item panel, upgrades and curses counted: damage for weapons and arrows, armour
// for armour and shields. Jewellery and wands show neither, so their tier stands in.
float MainStat(const Item& item, int curses) {
    if (item.Type == ItemType::MainHand)
        return static_cast<float>(item.BaseDamageMin(curses) + item.BaseDamageMax(curses)) / 2;
    // An off-hand with armour is judged by that. One with damage instead falls through to the next
    // check, and one with neither ends at its tier.
    if (item.Type == ItemType::Armor || (item.Type == ItemType::Offhand && item.BaseArmor() > 0))
        return static_cast<float>(item.BaseArmor());
    if (item.Type == ItemType::Offhand && item.BaseDamageMin(curses) > 0)
        return static_cast<float>(item.BaseDamageMin(curses));
    return static_cast<float>(item.Tier);
}

// A weapon of another kind would leave the talents learnt for this one without use, and an off-hand of another kind
// shows another number. The item panel says that cursed gear will not come off.
bool IsBetter(const Item& item, const HeroState& hero) {
    if (item.IsConsumable()) return false;
    const ItemPtr& current = hero.worn[SlotOf(item)];
    // Anything wearable beats an empty slot, so the comparisons below can rely on a worn item.
    if (!current) return true;
    if (current->SpecialType == SpecialItemTypes::Cursed) return false;
    if (item.Type == ItemType::MainHand && item.WeapType != current->WeapType) return false;
    if (item.Type == ItemType::Offhand && item.OffhandType != current->OffhandType) return false;
    const int curses = hero.effects.GetNumberOfactiveCurses();
    // Equal numbers do not count as better. Otherwise two equal items could be swapped back and
    // forth without end.
    return MainStat(item, curses) > MainStat(*current, curses);
}

// These rooms can be entered again after a visit, so the bot has to remember them itself to avoid
// returning forever.
bool StaysOpen(RoomTypes type) {
    using enum RoomTypes;
    return type == Shop || type == Forge || type == Roulette || type == Exchange;
}

int Distance(Cell from, Cell to) {
    // Steps along the grid without diagonals: from (1, 2) to (4, 0) is 3 + 2 = 5. Walls and
    // detours are not considered.
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

}  // namespace

bool NewcomerBot::Act(RunScene& scene) {
    if (!scene.panels.Empty()) return AnswerPanel(scene);
    if (scene.combat.InCombat) return Fight(scene);
    return PutOnBetterGear(scene) || MoveOn(scene);
}

bool NewcomerBot::Fight(RunScene& scene) const {
    CombatController& combat = scene.combat;
    // Returning false tells the caller that there is nothing to do until the hero's turn is open.
    if (!combat.IsHeroTurnOpen()) return false;
    const auto hidden = [](const Enemy* enemy) { return enemy->HasBuff(BuffType::stealth); };
    const std::vector<Enemy*> enemies = combat.GetEnemies();
    // A stealthed target is swapped for the first visible enemy, which uses up this action. If all
    // are hidden, the bot goes on with the target it has.
    if (hidden(combat.selectedEnemy)) {
        if (const auto seen = std::ranges::find_if_not(enemies, hidden); seen != enemies.end())
            return scene.ui.OnUnitClicked(**seen), true;
    }
    if (scene.healingPotion.CanUse() && combat.player.HealthFraction() < kDrinksBelow)
        return scene.healingPotion.UseHealingPotion(), true;
    // Takes the first talent that can be cast, from the left. As each call casts just one, the bar
    // is used up over several calls before the bot attacks, and the turn ends only when it cannot
    // attack either.
    for (int slot = 0; slot < std::ssize(scene.talentBar.Slots()); ++slot) {
        if (scene.talentBar.CanCast(slot)) return scene.talentBar.Cast(slot), true;
    }
    if (scene.ui.CanAttack()) {
        scene.ui.AttackButtonClicked();
    } else {
        scene.ui.EndTurnButtonClicked();
    }
    return true;
}

bool NewcomerBot::PutOnBetterGear(RunScene& scene) {
    const InventorySlots& slots = scene.inventory.Slots();
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        if (!slots[slot] || !IsBetter(*slots[slot], scene.hero)) continue;
        // Set before the click, because the click opens the item panel and the answer to it
        // presses whichever button is stored here.
        itemButton_ = &ItemPanel::UseButtonClicked;
        scene.itemPanel.SlotClicked(slot);
        return true;
    }
    return false;
}

bool NewcomerBot::MoveOn(RunScene& scene) {
    if (scene.road.Bosskilled() && scene.road.CanLeaveLevel()) {
        scene.road.NewLevelButtonClicked();
        return true;
    }
    const std::optional<Cell> room = NextRoom(scene);
    if (!room) return false;
    // Stored as the starting point for the next distance comparison.
    here_ = *room;
    // The level is part of the key, so a room in the same cell of a later level still counts as
    // new.
    if (StaysOpen(scene.map.Map().At(*room)->Type)) seen_.insert({scene.statistics.CurrentLevel, {room->x, room->y}});
    scene.rooms.RoomClicked(*room);
    return true;
}

// The nearest room that it wants, the boss once nothing else is left, and, should a wounded hero find only elites
// in the way, those too.
std::optional<Cell> NewcomerBot::NextRoom(const RunScene& scene) const {
    const std::vector<Room>& rooms = scene.map.Map().Rooms();
    // Before the first move there is no last room, so distances start from the first room in the
    // list, which must not be empty.
    const Cell from = here_.value_or(rooms.front().Position);
    const auto nearest = [&](auto wanted) -> std::optional<Cell> {
        const Room* best = nullptr;
        for (const Room& room : rooms) {
            if (!scene.rooms.CanEnter(room.Position) || !wanted(room)) continue;
            // Only a strictly shorter way replaces the best, so the earlier room in the list wins
            // a tie.
            if (!best || Distance(from, room.Position) < Distance(from, best->Position)) best = &room;
        }
        return best ? std::optional(best->Position) : std::nullopt;
    };
    if (auto room = nearest([&](const Room& room) { return WantsToEnter(scene, room); })) return room;
    if (auto boss = nearest([](const Room& room) { return room.Type == RoomTypes::Boss; })) return boss;
    // Reached when no wanted room and no boss can be entered. Lasting rooms stay excluded, or the
    // bot could circle between them instead of facing the elite.
    return nearest([](const Room& room) { return !StaysOpen(room.Type); });
}

bool NewcomerBot::WantsToEnter(const RunScene& scene, const Room& room) const {
    switch (room.Type) {
        case RoomTypes::Boss: return false;
        case RoomTypes::Elite: return scene.combat.player.HealthFraction() > kDaresEliteAbove;
        default:
            // Rooms that do not stay open are wanted whenever they can be entered; the others just
            // once per level.
            return !StaysOpen(room.Type) ||
                   !seen_.contains({scene.statistics.CurrentLevel, {room.Position.x, room.Position.y}});
    }
}

bool NewcomerBot::AnswerPanel(RunScene& scene) {
    // The last panel in the list is answered first, and those before it wait for later calls.
    switch (scene.panels.Panels().back()) {
        case RunPanels::Item: (scene.itemPanel.*itemButton_)(); break;
        case RunPanels::Rewards: scene.rewards.CloseRewardsScreen(); break;
        case RunPanels::ItemReward: scene.rewards.CloseItemRewardScreen(); break;
        case RunPanels::LevelUp: {
            LevelUpWindow& window = scene.levelUp;
            // The search stops at the last position without testing it, so that one is selected if
            // no earlier offer can be.
            int first = 0;
            while (first < kOfferPositions - 1 && !window.CanSelect(first)) ++first;
            window.Select(first);
            window.Confirm();
            break;
        }
        case RunPanels::Shrine:
            // It prays at any shrine without weighing the effect, and closes the panel within the
            // same action.
            scene.shrines.PrayAtShrine();
            scene.shrines.CloseShrinePanel();
            break;
        // It would buy healing potions alone, and the shop sells none.
        case RunPanels::Shop: scene.shop.CloseButtonClicked(); break;
        case RunPanels::Forge: scene.forge.CloseForge(); break;
        case RunPanels::Roulette: scene.roulette.CloseRoulette(); break;
        case RunPanels::Exchange: scene.exchange.ClosePanel(); break;
        case RunPanels::StageSelect: {
            // Picks the first stage that can be selected, falling back to the last one as with the
            // talent offers.
            int first = 0;
            while (first < std::ssize(scene.road.StageChoices()) - 1 && !scene.road.CanSelectStage(first)) ++first;
            scene.road.StageSelected(first);
            break;
        }
        case RunPanels::PreSacrificial: scene.road.EnterSacrificialPath(); break;
        case RunPanels::BeastEnd: scene.road.BeastOverBtnClicked(); break;
        case RunPanels::GameOver: scene.ui.GoToTownButtonClicked(); break;
        default: return false;  // it never opens the others
    }
    return true;
}

}  // namespace ninefold
