/*
 * Gathers the state of all the run's controllers into one RunSnapshot for the save file, and
 * spreads such a snapshot over a fresh scene. Saving reads the scene as it stands. Restoring goes
 * hero first, then level, because later steps build on earlier ones. Two pieces of state link the
 * calls: the contents of the file a continued run came from, kept until the next save, and a flag
 * that the last save was made under an open panel, which leads to another save once a reward or
 * level-up panel closes.
 */
#include "run/SaveController.h"

#include "combat/RestoredBuffs.h"
#include "run/RunScene.h"
#include "run/snapshot/RunSnapshot.h"

namespace ninefold {
namespace {

std::vector<SavedTalentData> SavedTalents(const HeroTalents& talents) {
    std::vector<SavedTalentData> saved;
    for (const Talent* talent : talents.passiveTalentList) {
        // Passives that come from an item are left out; the items themselves are stored with the
        // worn gear and the bag.
        if (!talent->FromItem)
            saved.push_back({static_cast<int>(talent->talentName), talent->Level, talent->Cooldown, 0});
    }
    for (const Talent* talent : talents.activeTalentList) {
        saved.push_back({static_cast<int>(talent->talentName), talent->Level, talent->Cooldown, talent->ChargesLeft});
    }
    return saved;
}

std::vector<SavedRunEffectData> SavedEffects(const ActiveRunEffects& effects) {
    std::vector<SavedRunEffectData> saved;
    for (const RunEffect* effect : effects.ActiveEffects())
        saved.push_back({static_cast<int>(effect->EffectName), effect->EffectType});
    return saved;
}

std::vector<SavedBuffData> SavedBuffs(const Player& player) {
    std::vector<SavedBuffData> saved;
    for (const BuffPtr& buff : player.buffs) {
        saved.push_back(
            {buff->Duration, static_cast<int>(buff->Type), buff->Level, buff->Value, buff->Charges, buff->StatMod});
        // Other buffs keep an empty list here, from which RestoreBuff copies nothing.
        if (buff->Type == BuffType::anchor_form)
            saved.back().ExtraValues.assign(buff->ExtraValues.begin(), buff->ExtraValues.end());
    }
    return saved;
}

void RestoreBuff(const SavedBuffData& buff, CombatController& combat) {
    const auto type = EnumFromNumber<BuffType>(buff.Type);
    // A number that fits no buff type drops this buff alone; the caller goes on with the rest.
    if (!type) return;
    // Negative levels and charges become 0, while duration, value and statMod pass through as
    // stored.
    BuffTerms terms{.level = std::max(buff.Level, 0),
                    .duration = buff.Duration,
                    .value = buff.Value,
                    .charges = std::max(buff.Charges, 0),
                    .statMod = buff.StatMod};
    // The shorter of the two lengths is copied: a longer stored list is cut off instead of running
    // past the array, and a shorter one leaves the remaining values at their defaults.
    std::copy_n(buff.ExtraValues.begin(), std::min(buff.ExtraValues.size(), terms.extraValues.size()),
                terms.extraValues.begin());
    RestoreHeroBuff(combat, *type, terms);
}

// Only a run left on the panel before the sacrificial path holds the fifth level with its boss put behind.
bool FinalLevelDone(const RunSnapshot& run) {
    const auto& rooms = run.map.Rooms();
    // With the last level current, no sacrificial rooms and the boss room cleared, this is true
    // and RestoreLevel goes back to the panel before the path. An uncleared boss room makes it
    // false, so the fight is still ahead.
    return !run.bosskilled && run.statistics.CurrentLevel == kLastLevel &&
           run.map.GetNumberOfRooms(RoomTypes::Sacrificial) == 0 &&
           std::ranges::none_of(rooms, [](const Room& room) { return room.Type == RoomTypes::Boss && !room.Cleared; });
}

}  // namespace

// The connection is the last member, so it is made after the flag its handler reads and is cut
// before that flag goes away.
SaveController::SaveController(RunScene& scene, PanelStack& panels)
    : scene_(scene), panelClosed_(panels.Closed.Connect([this](RunPanels panel) {
          if (savedUnderOpenPanel_ && (panel == RunPanels::ItemReward || panel == RunPanels::LevelUp))
              SaveWhatWasTaken();
      })) {}

RunSnapshot SaveController::TakeSnapshot() const {
    return {
        .worn = scene_.hero.worn,
        .itemsInSlots = scene_.inventory.Slots(),
        .itemsInShop = scene_.shop.ItemsInSlots(),
        .currencies = scene_.inventory.Purse(),
        .statistics = scene_.statistics,
        .map = scene_.map.Map(),
        .level = scene_.levels.CurrentLevel().IDName,
        .shrines = scene_.shrines.CurrentLevelShrines(),
        .talents = SavedTalents(scene_.hero.talents),
        .effects = SavedEffects(scene_.hero.effects),
        .playerData = SavedPlayerData::Of(scene_.combat.player, scene_.skills),
        .buffs = SavedBuffs(scene_.combat.player),
        .bosskilled = scene_.road.Bosskilled(),
        .potionCooldown = scene_.healingPotion.Cooldown(),
        .equippedTalismans = scene_.bracelet.EquippedTalismans(),
        .inventoryTalismans = scene_.bracelet.InventoryTalismans(),
    };
}

bool SaveController::SaveRun() {
    // From here on the scene is newer than the file it came from, so SaveBeforeClosing must not
    // write the old contents back.
    continuedFrom_.reset();
    // Set afresh by each save. While panels remain open it stays true, and the next reward or
    // level-up panel to close saves again; a save with no panel open ends the chain.
    savedUnderOpenPanel_ = !scene_.panels.Empty();
    return scene_.game.saves.SaveRun(TakeSnapshot().Encode());
}

bool SaveController::CanSaveRun() const {
    return !scene_.combat.InCombat && !scene_.combat.player.Dead;
}

bool SaveController::CanSaveAndExit() const {
    const bool onSacrificialPath = scene_.map.Map().GetNumberOfRooms(RoomTypes::Sacrificial) > 0;
    // The whole stack is checked, not just its top: a reward lying under an item panel still
    // blocks leaving.
    return CanSaveRun() && !onSacrificialPath &&
           std::ranges::none_of(scene_.panels.Panels(), [this](RunPanels panel) { return Holds(panel); });
}

// A prize reaches the bag when its panel closes, and a step half done has been paid for or has cleared its room.
bool SaveController::Holds(RunPanels panel) const {
    // Leaving is refused while a listed panel returns true. The forge and the roulette depend on
    // their step, and the reward panels on whether an item is still waiting.
    switch (panel) {
        case RunPanels::Item:
        case RunPanels::EnchantMode:  // the scroll is spent only on the item
        case RunPanels::Compare:
        case RunPanels::TalentInfo:
        case RunPanels::Bracelet:
        case RunPanels::TalismanInfo:
        case RunPanels::Passives:
        case RunPanels::UnitDescription:
        case RunPanels::Shrine:  // its room is cleared by the prayer, which gives at once
        case RunPanels::Shop:
        case RunPanels::Alchemy:
        case RunPanels::Enchanting:
        case RunPanels::Exchange:        // the trade gives its item on a reward panel
        case RunPanels::StageSelect:     // the boss flag stands until a stage is chosen
        case RunPanels::PreSacrificial:  // the win is counted, and the run comes back to this panel
        case RunPanels::Menu: return false;
        case RunPanels::Forge: return scene_.forge.Step() == Forge::Steps::ChoosingEnchantment;
        // The reverse of the forge: only the first choice is free to leave, and each later step
        // holds.
        case RunPanels::Roulette: return scene_.roulette.Step() != RouletteWheel::Steps::ChoosingKind;
        case RunPanels::Rewards:
        case RunPanels::ItemReward: return scene_.rewards.HoldsAnItem();
        case RunPanels::LevelUp:
        case RunPanels::BeastEnd:
        case RunPanels::Ending:
        case RunPanels::GameOver: return true;
    }
    // A value outside the cases counts as holding something, so the doubtful answer is to stay.
    return true;
}

void SaveController::SaveBeforeClosing() {
    if (CanSaveAndExit()) {
        scene_.game.SaveData();
        SaveRun();
    } else if (continuedFrom_ && CanSaveRun()) {
        // RunScene::Start removed the file when the run was continued, so closing under a level-up
        // panel, say, would otherwise leave no run at all. In a fight or after death CanSaveRun is
        // false and nothing is written.
        scene_.game.saves.SaveRun(*continuedFrom_);
    }
}

void SaveController::Restore(const RunSnapshot& run) {
    // Encoded from the snapshot before the scene changes, so it holds what was loaded and not a
    // half-restored state.
    continuedFrom_ = run.Encode();
    scene_.statistics = run.statistics;
    RestoreHero(run);
    RestoreLevel(run);
    scene_.ui.DisableHints();
}

// Health and mana come last, when everything that raises their maxima is back.
void SaveController::RestoreHero(const RunSnapshot& run) {
    Player& player = scene_.combat.player;
    run.playerData.RestoreBaseValues(player);
    scene_.skills.Restore(run.playerData.tracks, run.playerData.currentClass);
    for (const SavedTalentData& talent : run.talents) {
        // Unknown talent numbers are skipped, and so are unknown effects below; the rest of the
        // hero still comes back.
        if (const auto name = EnumFromNumber<TalentNames>(talent.Name))
            scene_.talents.RestoreTalent(*name, talent.Level, talent.Cooldown);
    }
    std::vector<EffectNames> effects;
    for (const SavedRunEffectData& effect : run.effects) {
        if (const auto name = EnumFromNumber<EffectNames>(effect.RunEffect)) effects.push_back(*name);
    }
    scene_.runEffects.RestoreEffects(effects);
    scene_.inventory.Restore(run.worn, run.itemsInSlots, run.currencies);
    scene_.bracelet.Restore(run.equippedTalismans, run.inventoryTalismans);
    for (const SavedBuffData& buff : run.buffs) RestoreBuff(buff, scene_.combat);
    player.SetCurrentMana(run.playerData.CurrentMana);
    player.SetCurrentHealth(run.playerData.CurrentHealth);
    scene_.healingPotion.RestoreCooldown(run.potionCooldown);
}

void SaveController::RestoreLevel(const RunSnapshot& run) {
    scene_.levels.Restore(run.level);
    // The map must be in place before the shrines, whose list is fitted to its shrine rooms.
    scene_.map.LoadMap(run.map);
    scene_.shrines.LoadShrinesForRooms(run.shrines);
    scene_.shop.LoadShopItems(run.itemsInShop);
    scene_.combat.enemies.RestoreSacrificialPath(run.map.GetSacPathRoomsCleared());
    if (run.bosskilled) scene_.road.EnableNextLevelButton();
    // Never true together with the line above, since FinalLevelDone requires that bosskilled is
    // false.
    if (FinalLevelDone(run)) scene_.road.ReturnBeforeThePath();
    if (run.map.IsSacrificialPathCleared()) scene_.road.ShowBeastGameOverPanel();
}

Routine SaveController::SaveWhatWasTaken() {
    co_await scene_.clock.Wait(0s);  // the action that closed the panel has yet to finish
    // Asked again after the wait, because the finished action may have started a fight or ended
    // the hero's life.
    if (CanSaveRun()) SaveRun();
}

}  // namespace ninefold
