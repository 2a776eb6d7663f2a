/*
 * Plays a run with the bot: the constructor starts it from the town, and HurryUntil alternates Act
 * with 100 ms frames until its condition holds.
 */
#include "bench/autoplay/Autoplay.h"

#include <stdexcept>

#include "playtest/runs/Batch.h"

namespace ninefold {

WeaponTypes WeaponOfSeed(int seed) {
    return static_cast<WeaponTypes>(seed % kStartingWeapons);
}

Autoplay::Autoplay(Game& game, int seed) : game_(game), bot_(MakeBot(Policy::sensible, seed)) {
    TownController& hub = game.Town()->hub;
    hub.Open(TownPanels::NewGame);
    hub.LoadLevelBtn();
    hub.ModeSelected(PlayModes::Normal);
    hub.WeaponSelected(WeaponOfSeed(seed));
    game.State().random.Seed(seed);
}

bool Autoplay::Act() {
    RunScene* run = game_.Run();
    if (!run) return false;
    began_ = true;
    const bool acts = run->clock.Idle();
    if (acts && !bot_->Act(*run)) throw std::runtime_error("the bot finds no action");
    // The exchange yields the old flag and stores the new one, so a fight counts once, when it
    // begins.
    if (!std::exchange(fighting_, run->combat.InCombat) && fighting_) ++fights_;
    return acts;
}

void Autoplay::HurryUntil(const std::function<bool()>& reached) {
    // The condition is not asked before a run exists, so it may dereference Run().
    while (!game_.Run() || !reached()) {
        if (Over()) throw std::runtime_error("the run ended too soon");
        Act();
        game_.Frame({}, kHurriedFrame);
    }
}

}  // namespace ninefold
