/*
 * Fixture for the run tests: it builds a scene on in-memory files and offers helpers that play the
 * way a player would, through clicks and the clock. Clear chains the usual steps, entering a room,
 * winning its fight and emptying the panels, in the order the game asks for. The helpers work
 * through run, which Resume replaces, so references into the old scene must not be kept.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/MemoryFiles.h"
#include "run/RunScene.h"
#include "support/TestCatalogue.h"

namespace ninefold {

// A new run on a first start's progress, with short cuts through its fights and its map.
class RunRig : public testing::Test {
public:
    RunRig() {
        // Has to be set before the scene starts, because the new hero takes the weapon from here.
        game.StartingWeapon = Item::Equipable(catalogue.itemBases[0]);
        run = RunScene::Start(game);
    }

    // Each call makes a separate item. Ring({{}, {}}) has two default enchantments, Ring() none.
    static ItemPtr Ring(std::vector<Enchantment> enchantments = {}, ItemTiers tier = ItemTiers::I) {
        const ItemBase base{.Name = "ring", .Tier = tier, .Type = ItemType::Ring};
        return std::make_shared<Item>(Item::Equipable(base, {}, std::move(enchantments), 0, SpecialItemTypes::None));
    }

    void Give(ResourceTypes resource, int amount) const { run->inventory.AddResource(resource, amount, false); }

    void FillBag() const {
        while (!run->inventory.IsFull()) run->inventory.AddItemToInventory(Ring());
    }

    // Replaces the map by one revealed room, and enters it.
    void Enter(RoomTypes type) const {
        LevelMap map;
        map.Place({.Type = type, .Visible = true});
        run->map.LoadMap(map);
        // Shrines are made for the rooms of the current map, so this comes after loading it and
        // before going in.
        run->shrines.CreateShrinesForRooms();
        run->rooms.RoomClicked({});
    }

    // With a hero whom nothing can stop; the rewards stay open.
    void WinFight() const {
        Player& player = run->combat.player;
        player.BonusDamage.SetBaseValue(1e8f);
        player.BaseMaxHealth.SetBaseValue(1e5f);
        while (run->combat.InCombat) {
            player.SetCurrentHealth(player.MaxHealth());
            // Keeps the hero's own blows from hurting him. Repeated on each pass so that it
            // reaches enemies who were not there before.
            for (Enemy* enemy : run->combat.GetEnemies()) enemy->BaseThorns.SetBaseValue(-1e4f);
            if (run->combat.CanAttack()) {
                run->combat.PlayerAttackingEnemy();
            } else if (run->combat.CanEndTurn()) {
                // Done just before the enemies act, so that their turn does no harm.
                for (Enemy* enemy : run->combat.GetEnemies()) enemy->BonusDamage.SetBaseValue(-1e7f);
                run->combat.EndTurn();
            }
            // Lets the queued steps finish, as otherwise the next pass would ask about a turn
            // still in progress.
            run->clock.RunUntilIdle();
        }
        // Only the damage is put back; the raised maximum health stays for the rest of the test.
        player.BonusDamage.SetBaseValue(0);
    }

    void TakeEverything() const {
        // Closing one panel can uncover or open another, so all three kinds are tried until none
        // is left.
        while (run->levelUp.CanConfirm() || run->panels.IsTop(RunPanels::Rewards) ||
               run->panels.IsTop(RunPanels::ItemReward)) {
            run->levelUp.Confirm();
            run->rewards.CloseRewardsScreen();
            run->rewards.CloseItemRewardScreen();
            run->clock.RunUntilIdle();
        }
    }

    void Clear(RoomTypes type) const {
        Enter(type);
        WinFight();
        TakeEverything();
    }

    // Fights the first room that is open on the real map.
    void ClearNextRoom() const {
        // Needs a visible room that is not yet cleared, since the search result is used directly.
        const auto& rooms = run->map.Map().Rooms();
        run->rooms.RoomClicked(
            std::ranges::find_if(rooms, [](const Room& room) { return room.Visible && !room.Cleared; })->Position);
        WinFight();
        TakeEverything();
    }

    void Resume() {
        game.gameType = GameTypes::Load;
        // The old scene is destroyed before the new one starts. Nothing is saved here, so the new
        // scene sees only what was already written.
        run.reset();
        run = RunScene::Start(game);
    }

    void SaveAndResume() {
        run->saves.SaveRun();
        Resume();
    }

    const Catalogue& catalogue = ShippedCatalogue();
    MemoryFiles files;
    // Built from the catalogue and the files, so it must be declared after them. The scene comes
    // last and is destroyed first, while the game still exists.
    MainGameController game{catalogue, files};
    std::unique_ptr<RunScene> run;
};

}  // namespace ninefold
