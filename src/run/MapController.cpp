/*
 * Holds the hero's map and replaces it as a whole. Ordinary and secret maps alike pass through
 * LoadMap, which drops the state tied to the old one.
 */
#include "run/MapController.h"

#include "combat/Levels.h"
#include "model/HeroState.h"
#include "state/MainGameController.h"

namespace ninefold {

MapController::MapController(const RoomContext& run, const Levels& levels)
    : run_(run), levels_(levels), generator_(run.game.random) {}

void MapController::NewLevel() {
    LoadMap(generator_.GenerateMap(Recipe()));
}

void MapController::NewSecretLevel() {
    LoadSecretMap(generator_.GenerateSecretMap());
}

void MapController::SacrificialPath() {
    LoadSecretMap(generator_.GenerateSacrificialPath());
}

void MapController::LoadMap(LevelMap map) {
    map_ = std::move(map);
    // A cell kept from the old map would name an unrelated room on the new one.
    currentRoom_.reset();
    secretTint_.reset();
    run_.itemPanel.EndSelling();
    run_.tab = RunTabs::Map;
}

void MapController::CurrentRoomCleared(bool repeatable) {
    if (!currentRoom_) return;
    map_.RevealNeighbours(*currentRoom_);
    if (!repeatable) map_.MarkCleared(*currentRoom_);
    run_.tab = RunTabs::Map;
    // This check follows MarkCleared so that the last sacrificial room counts.
    if (map_.IsSacrificialPathCleared()) SacrificialPathCleared.Emit();
}

MapRecipe MapController::Recipe() const {
    const ActiveRunEffects& effects = run_.hero.effects;
    // A blessing alone gives one extra chest, a curse alone gives -1, and both together cancel to
    // 0.
    return {
        .level = run_.statistics.CurrentLevel,
        .extraChests =
            int{effects.IsEffectActive(EffectNames::BlessChest)} - int{effects.IsEffectActive(EffectNames::CurseChest)},
        .primalRoom = levels_.CurrentLevel().Stage == Stages::II && run_.game.TheThingKilled &&
                      !run_.game.AreAllPrimalWeaponsDelivered(),
    };
}

void MapController::LoadSecretMap(LevelMap map) {
    LoadMap(std::move(map));
    // Drawn after LoadMap, which resets the tint.
    secretTint_ = run_.game.random.Range(0, kSecretTints);
}

}  // namespace ninefold
