#include "app/Game.h"

#include "screens/MessageDialog.h"

namespace ninefold {

Game::Game(const Catalogue& catalogue, const Platform& platform, const Config& config)
    : wallClock_(platform.wallClock),
      gui_(platform.canvas),
      state_(catalogue, platform.files),
      online_(state_, platform.http, platform.accounts, platform.analytics),
      town_(std::make_unique<TownScene>(state_, wallClock_, &online_)),
      audio_(state_, platform.audio),
      townServices_{settings_, {platform.links, config.chat}, {platform.links, config.donation}, NINEFOLD_VERSION} {}

void Game::Frame(const Input& input, Duration elapsed) {
    online_.Update(elapsed);
    gui_.BeginFrame(input, Seconds(elapsed).count());
    town_->clock.Advance(elapsed);
    DrawTownScreen(gui_, *town_, townServices_);
    DrawMessageDialog(gui_, state_.messages);
    gui_.EndFrame();
}

}  // namespace ninefold
