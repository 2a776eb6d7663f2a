/*
 * Runs the hub as a small state machine over the open panel. The hub's own panels open from None,
 * while a new run goes from NewGame through GameMode and WeaponSelect to Loading, and a saved run
 * jumps from NewGame straight to Loading. Each step checks the current panel first, so a click
 * that comes out of turn does nothing. The network time, asked for on the way, decides whether the
 * daily mode can be chosen.
 */
#include "town/TownController.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/StartingGear.h"
#include "model/Text.h"

namespace ninefold {
namespace {

// The panels that the hub's own buttons open; the run's start leads on from NewGame through its buttons.
constexpr std::array kHubPanels = {TownPanels::Blacksmith, TownPanels::HuntersTent, TownPanels::MagesGuild,
                                   TownPanels::Mystic,     TownPanels::Monument,    TownPanels::TownHall,
                                   TownPanels::Cosmetics,  TownPanels::Collection,  TownPanels::Bracelet,
                                   TownPanels::Settings,   TownPanels::NewGame};

}  // namespace

TownController::TownController(MainGameController& game, Scheduler& clock, const WallClock& wallClock)
    : game_(game),
      clock_(clock),
      wallClock_(wallClock),
      networkTime_(game.OnNewCurrentDateTime.Connect([this](DateTime now) { UpdateDailyTime(now); })) {}

bool TownController::CanOpen(TownPanels panel) const {
    // The default isSignedIn answers false, so the monument stays shut until a real check is put
    // in its place.
    if (panel == TownPanels::Monument && !isSignedIn()) return false;
    return currentPanel_ == TownPanels::None && std::ranges::find(kHubPanels, panel) != kHubPanels.end();
}

void TownController::Open(TownPanels panel) {
    if (!CanOpen(panel)) return;
    currentPanel_ = panel;
    // Reading it now sets a damaged run aside before a new game can replace it.
    if (panel == TownPanels::NewGame) hasSavedRun_ = game_.saves.LoadRun().has_value();
    // Listeners run after the panel is set, so they already see it as the current one.
    Opened.Emit(panel);
}

void TownController::ClosePanel() {
    // Loading cannot be backed out of; the run scene takes over from it.
    if (currentPanel_ == TownPanels::Loading) return;
    if (currentPanel_ == TownPanels::Settings) game_.SaveData();
    currentPanel_ = TownPanels::None;
}

// With 12 items unlocked and the next bracelet at 20, the text is "12/20" and the fill 0.6.
BraceletInfo TownController::Bracelet() const {
    const int unlocked = game_.GetNumberOfUnlockedItems();
    const int next = Bracelets::GetNextBraceletProgress(unlocked);
    return {Bracelets::GetCurrentBraceletName(unlocked), Bracelets::GetCurentBraceletIcon(unlocked),
            fmt::format("{}/{}", unlocked, next), static_cast<float>(unlocked) / static_cast<float>(next)};
}

void TownController::LoadSavedRun() {
    if (!CanLoadSavedRun()) return;
    game_.gameType = GameTypes::Load;
    LoadAsync();
}

void TownController::LoadLevelBtn() {
    if (currentPanel_ != TownPanels::NewGame) return;
    currentPanel_ = TownPanels::GameMode;
    // Cleared before the time is asked for, so an earlier answer cannot open the daily mode and a
    // prompt new one is not overwritten.
    dailyPossible_ = false;
    NetworkTimeWanted.Emit();
}

bool TownController::CanSelectMode(PlayModes mode) const {
    return currentPanel_ == TownPanels::GameMode && (mode == PlayModes::Normal || dailyPossible_);
}

void TownController::ModeSelected(PlayModes mode) {
    if (!CanSelectMode(mode)) return;
    chosenMode_ = mode;
    currentPanel_ = TownPanels::WeaponSelect;
    networkTime_ = {};  // until the town starts again, so backing out leaves the daily run closed
    hearsNetworkTime_ = false;
}

const ItemBase& TownController::StartingWeaponOf(WeaponTypes type) const {
    return game_.catalogue.itemBases.at(kStartingWeaponIds.at(IndexOf(type)));
}

void TownController::WeaponSelected(WeaponTypes type) {
    // None has no starting weapon, so it must be refused before the lookup below.
    if (currentPanel_ != TownPanels::WeaponSelect || type == WeaponTypes::None) return;
    game_.gameType = GameTypes::New;
    game_.currentPlayMode = chosenMode_;
    game_.random.Seed(SeedFor(chosenMode_));
    game_.StartingWeapon = Item::Equipable(StartingWeaponOf(type));
    LoadAsync();
}

std::string TownController::LoadText() const {
    return Decimal(loadProgress_ * 100);
}

void TownController::UpdateDailyTime(DateTime now) {
    game_.CurrentDailyTime = now - 1h;  // deliberate: the next daily run opens after 23 hours
    // What is left of the 24 hours since the last daily run; zero or less means the next is open.
    // With 5 hours and 7 minutes left, the text is "  5h   7m", each number padded to three
    // places.
    const DateTime::Ticks left = game_.LastDailyRun + 24h - now;
    dailyPossible_ = left <= 0s;
    dailyTime_ = dailyPossible_ ? "" : fmt::format("{:3}h {:3}m", left / 1h % 24, left / 1min % 60);
}

int TownController::SeedFor(PlayModes mode) const {
    const DateTime now = wallClock_.LocalNow();
    // The day of the month is the seed, so daily runs started on the same local date share it.
    if (mode == PlayModes::Daily) return static_cast<int>(static_cast<unsigned>(now.Date().day()));
    // Keeps just the low 32 bits of the tick count, so the seed may be negative.
    return static_cast<std::int32_t>(now.ticks.count());
}

// A continued run in the daily mode is stamped again, like a new one.
Routine TownController::LoadAsync() {
    if (game_.currentPlayMode == PlayModes::Daily) game_.DailyRunStarted();
    currentPanel_ = TownPanels::Loading;
    game_.events.SoundPlayed.Emit("Click");
    // Waits a frame before each step, so even a run that is ready at once spends one frame in
    // loading. The clamp keeps the progress within 0 and 1, and reaching 1 ends the loop.
    do {
        co_await clock_.NextFrame();
        loadProgress_ = std::clamp(loadStep(), 0.0f, 1.0f);
    } while (!WantsRun());
}

}  // namespace ninefold
