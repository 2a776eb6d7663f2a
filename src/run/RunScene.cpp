/*
 * Builds a run either fresh or from a decoded save, and answers the combat callbacks that touch
 * several controllers at once. Start picks the way and returns null when nothing can be resumed.
 * The hero's death arrives through the OnPlayerKill signal and flows into the lasting totals, the
 * saved progress and then RunEnded.
 */
#include "run/RunScene.h"

#include "model/Numbers.h"
#include "run/snapshot/RunSnapshot.h"

namespace ninefold {

std::unique_ptr<RunScene> RunScene::Start(MainGameController& game) {
    if (game.gameType == GameTypes::New) return std::make_unique<RunScene>(game);

    const std::optional<GameSaveData> data = game.saves.LoadRun();
    if (!data) return nullptr;
    const std::optional<RunSnapshot> saved = RunSnapshot::Decode(*data, game.catalogue);
    if (!saved) {
        game.saves.SetRunFileAside();
        return nullptr;
    }
    // Deliberate: a saved run can be continued only once.
    game.saves.RemoveSavedRunFile();
    return std::make_unique<RunScene>(game, *saved);
}

RunScene::RunScene(MainGameController& mainGame) : game(mainGame) {
    inventory.EquipStartingGear();
    // The map has to exist before the shrines, which are counted from its shrine rooms.
    map.NewLevel();
    shrines.CreateShrinesForRooms();
    shop.FillShopSlots();
}

RunScene::RunScene(MainGameController& mainGame, const RunSnapshot& saved) : game(mainGame) {
    saves.Restore(saved);
}

void RunScene::UpdateCooldowns() {
    talentBar.UpdateCooldowns();
    healingPotion.UpdateHealthPotionCooldown();
}

void RunScene::BossBeaten() {
    runEffects.ApplyEffectOnThePlayer(EffectTypes::Blessing);
    road.EnableNextLevelButton();
}

void RunScene::OnPlayerKill() {
    ui.EnableGameOverPanel();
    // The run's own counts join the lasting totals before SaveData, so that the write includes
    // them.
    game.EnemiesKilled = SaturatingAdd(game.EnemiesKilled, statistics.EnemiesKilled);
    game.GamesPlayed = SaturatingAdd(game.GamesPlayed, 1);
    game.GoldCollected = SaturatingAdd(game.GoldCollected, statistics.GoldCollected);
    game.SaveData();
    RunEnded.Emit(hero, skills.CurrentClass(), statistics.CalculatePlayerScore());
}

}  // namespace ninefold
