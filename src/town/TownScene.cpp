/*
 * Builds the town's panels around one game state and wires the hub's signals to them. The stored
 * progress is loaded once the panels exist, and the online parts are added only when services are
 * given.
 */
#include "town/TownScene.h"

namespace ninefold {

TownScene::TownScene(MainGameController& state, const WallClock& wallClock, OnlineServices* services)
    : game(state),
      online(services),
      hub(game, clock, wallClock),
      buildings{{{{game, Buildings::Blacksmith},
                  {game, Buildings::HuntersTent},
                  {game, Buildings::MagesGuild},
                  {game, Buildings::Mystic}}}},
      hall(game),
      cosmetics(game),
      collection(game.bracelets),
      opened_(hub.Opened.Connect([this](TownPanels panel) {
          if (panel == TownPanels::Cosmetics) cosmetics.Open();
          // The monument exists here because the hub opens its panel only after the sign-in check
          // that GoOnline installs.
          if (panel == TownPanels::Monument) monument->Open();
      })) {
    game.LoadData();
    if (online) GoOnline();
}

void TownScene::GoOnline() {
    monument.emplace(*online, clock);
    hub.isSignedIn = [this] { return online->gameServices.IsUserAuthenticated(); };
    timeWanted_ = hub.NetworkTimeWanted.Connect([this] { online->GetRealDateTimeFromAPI(); });
}

}  // namespace ninefold
