#pragma once

#include <memory>

#include "combat/CombatController.h"
#include "combat/CombatListener.h"
#include "combat/Levels.h"
#include "inventory/BraceletController.h"
#include "inventory/ComparePanel.h"
#include "inventory/EnchantMode.h"
#include "model/HeroState.h"
#include "progression/CharacterStatsController.h"
#include "progression/LevelUpWindow.h"
#include "progression/PassivePanel.h"
#include "progression/RunEffects.h"
#include "progression/SkillsController.h"
#include "progression/TalentBar.h"
#include "progression/Talents.h"
#include "progression/UnitDescription.h"
#include "run/AchievementPopups.h"
#include "run/Crafting.h"
#include "run/ExchangeRoom.h"
#include "run/Forge.h"
#include "run/GameController.h"
#include "run/HealingPotion.h"
#include "run/MapController.h"
#include "run/RoomEntry.h"
#include "run/RouletteWheel.h"
#include "run/SaveController.h"
#include "run/Shop.h"
#include "run/Shrines.h"
#include "run/UIController.h"
#include "state/MainGameController.h"
#include "state/Notifications.h"

namespace ninefold {

// One run: all of its controllers, wired together. Screens and bots read them and call their actions,
// and whoever owns the scene advances its clock.
class RunScene final : private CombatListener {
public:
    // A new run or the saved one, as the game state's gameType says. Null when there is no saved run that can be
    // resumed; a damaged one has then been set aside and the player told.
    static std::unique_ptr<RunScene> Start(MainGameController& game);

    // A new run with the game state's StartingWeapon, and a resumed one.
    explicit RunScene(MainGameController& mainGame);
    RunScene(MainGameController& mainGame, const RunSnapshot& saved);
    RunScene(const RunScene&) = delete;
    RunScene& operator=(const RunScene&) = delete;

    MainGameController& game;
    Scheduler clock;
    PanelStack panels;
    RunTabs tab = RunTabs::Map;
    RunStatistics statistics;
    HeroState hero{game.catalogue, game.bracelets};
    Levels levels{game.catalogue, game.events};
    Notifications notifications{game, clock};
    AchievementPopups achievementPopups{game.achievements, clock};

    CombatController combat{game, clock, hero, statistics, levels, *this};
    const RunContext context{game, hero, combat.player, combat, panels, statistics};

    Talents talents{context};
    LevelUpWindow levelUp{context, talents};
    SkillsController skills{context, levelUp};
    RunEffects runEffects{context};
    TalentBar talentBar{context};
    PassivePanel passives{context};
    CharacterStatsController characterSheet{combat.player};
    UnitDescription unitDescription{context};

    InventoryController inventory{context, talents, runEffects};
    EnchantMode enchantMode{context, inventory};
    ItemPanel itemPanel{context, inventory, enchantMode};
    ComparePanel comparePanel{context, itemPanel};
    BraceletController bracelet{context};
    Rewards rewards{context, inventory, itemPanel, talents, bracelet};
    const RoomContext roomContext{context, inventory, itemPanel, rewards, clock, tab};

    MapController map{roomContext, levels};
    Shrines shrines{roomContext, map, runEffects};
    Shop shop{roomContext};
    Crafting alchemy{roomContext, kAlchemy};
    Crafting enchanting{roomContext, kEnchanting};
    Forge forge{roomContext};
    RouletteWheel roulette{roomContext};
    ExchangeRoom exchange{roomContext};
    RoomEntry rooms{roomContext, map, {shrines, shop, forge, roulette, exchange}};
    GameController road{roomContext, levels, map, shop, shrines};
    HealingPotion healingPotion{context};
    SaveController saves{*this, panels};
    UIController ui{roomContext, map, unitDescription, saves};

    // Once, after the death has been saved: the hero, the class and the score.
    Signal<const HeroState&, Classes, int> RunEnded;
    // Follows it when the sacrificial path was walked to its end.
    Signal<const HeroState&> GameOver;

private:
    void UpgradeSkill(WeaponTypes type, WeaponSpeed speed) override { skills.UpgradeSkill(type, speed); }
    void UpdateSkillProg(SkillType skill, int amount) override { skills.UpdateSkillProg(skill, amount); }
    void AddXP(int amount) override { skills.AddXP(amount); }
    void UpdateCooldowns() override;
    void ResetCharges() override { talentBar.ResetCharges(); }
    void ReduceCooldownOfRandomTalent(int turns) override { talentBar.ReduceCooldownOfRandomTalent(turns); }
    void AddTalentCharge(Talent& talent) override { TalentBar::AddTalentCharge(talent); }
    void IncreaseProgressOfEquippedTalismans() override { bracelet.IncreaseProgressOfEquippedTalismans(); }
    void OnDamagedTalismans() override { bracelet.OnDamagedTalismans(); }
    void UpdateAllStats() override { ninefold::UpdateAllStats(context); }
    void GiveRoomRewards(RoomTypes type) override { rewards.OnRoomCleared(type, levels.CurrentLevel().Stage); }
    void CurrentRoomCleared() override { map.CurrentRoomCleared(false); }
    void BossBeaten() override;
    void SaveRun() override { saves.SaveRun(); }
    int GetSacPathRoomsCleared() const override { return map.Map().GetSacPathRoomsCleared(); }

    void OnPlayerKill();

    Connection playerKilled_ = combat.OnPlayerKill.Connect([this] { OnPlayerKill(); });
    Connection gameOver_ = combat.GameOver.Connect([this] { GameOver.Emit(hero); });
};

}  // namespace ninefold
