#include "town/TownScene.h"

namespace ninefold {

TownScene::TownScene(MainGameController& state, const WallClock& wallClock)
    : game(state),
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
      })) {
    game.LoadData();
}

}  // namespace ninefold
