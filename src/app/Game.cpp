#include "app/Game.h"

#include <cmath>

#include "screens/MessageDialog.h"
#include "screens/PlainLooks.h"

namespace ninefold {
namespace {

constexpr bool kDeveloperKeys = NINEFOLD_DEBUG;
constexpr float kDeveloperStrength = 100;

}  // namespace

Game::Game(const Catalogue& catalogue, const Platform& platform, const Config& config)
    : wallClock_(platform.wallClock),
      canvas_(platform.canvas),
      gui_(platform.canvas),
      state_(catalogue, platform.files),
      online_(state_, platform.http, platform.accounts, platform.analytics),
      town_(NewTown()),
      audio_(state_, platform.audio),
      townServices_{settings_,
                    {platform.links, config.chat},
                    {platform.links, config.donation},
                    NINEFOLD_VERSION,
                    previewFigure_} {
    state_.random.Seed(wallClock_.LocalNow().ticks.count());  // for a continued run; a new one has its own seed
    gui_.UseStandIns(kPlainLooks);
}

void Game::Frame(const Input& input, Duration elapsed) {
    online_.Update(elapsed);
    gui_.BeginFrame(input, Seconds(elapsed).count());
    if (town_) {
        TownFrame(elapsed);
    } else {
        RunFrame(elapsed);
    }
    DrawMessageDialog(gui_, state_.messages);
    gui_.EndFrame();

    // Scenes change between frames, when nothing of theirs is running.
    if (town_ && town_->hub.WantsRun()) EnterRun();
    if (kDeveloperKeys && Run()) UseDeveloperKeys();
    if (Run() && run_->ui.WantsTown()) EnterTown();
}

void Game::Close() {
    if (Run()) {
        run_->saves.SaveBeforeClosing();
        return;
    }
    state_.SaveData();
    // Behind the loading screen a continued run has been taken out of its file already, and nothing has happened to it.
    if (run_ && state_.gameType == GameTypes::Load) run_->saves.SaveRun();
}

void Game::TownFrame(Duration elapsed) {
    town_->clock.Advance(elapsed);
    DrawTownScreen(gui_, *town_, townServices_);
    if (town_->hub.CurrentPanel() == TownPanels::Loading) PreloadRun();
}

// Behind the loading screen the run stands still and is drawn unseen, until the canvas has all of its pictures.
void Game::PreloadRun() {
    if (!std::exchange(loading_, true)) StartRun();
    if (!run_) return;
    const auto unseen = gui_.Preloading();
    runScreen_->Draw(gui_);
    gui_.BlockBelow();
}

void Game::RunFrame(Duration elapsed) {
    run_->clock.Advance(elapsed);
    runScreen_->Draw(gui_);
}

void Game::UseDeveloperKeys() {
    if (gui_.KeyPressed('t')) run_->combat.player.Strength.SetBaseValue(kDeveloperStrength);
    if (gui_.KeyPressed('f')) run_->shop.FillShopSlots();
    if (gui_.KeyPressed('r')) EnterTown();
}

void Game::StartRun() {
    run_ = RunScene::Start(state_);
    if (!run_) return;
    runScreen_ = std::make_unique<RunScreen>(*run_, RunServices{settings_, townServices_.chat});
    runEnded_ = run_->RunEnded.Connect(std::bind_front(&OnlineServices::AddScore, &online_));
    gameOver_ = run_->GameOver.Connect([this](const HeroState& hero) { online_.analytics.RegisterGameOver(hero); });
}

void Game::EnterRun() {
    town_.reset();
    loading_ = false;
    if (!run_) EnterTown();
}

void Game::EnterTown() {
    runScreen_.reset();
    run_.reset();
    town_ = NewTown();
}

std::unique_ptr<TownScene> Game::NewTown() {
    auto town = std::make_unique<TownScene>(state_, wallClock_, &online_);
    // In whole percents, as the bar prints the number in full.
    town->hub.loadStep = [this] { return loading_ ? std::floor(canvas_.Preloaded() * 100) / 100 : 0; };
    return town;
}

}  // namespace ninefold
