/*
 * Runs the game on simulated hardware, with one clock shared by the game and its leaderboard
 * service. Each frame moves that clock before the game runs. A restart replaces the game and its
 * connection, while the files, the clock and the service live on.
 */
#include "playtest/monkey/Device.h"

#include "app/Folders.h"
#include "backends/raster/Manifest.h"
#include "server/core/Sqlite.h"

namespace ninefold {
namespace {

// Rendering a frame takes as long as a hundred that are only recorded.
constexpr int kFramesPerRendering = 5;

// The default sys_days is the Unix epoch, from which system_clock counts too.
std::chrono::system_clock::time_point SystemTime(DateTime time) {
    constexpr DateTime kEpoch = DateTime::At(std::chrono::sys_days{});
    return std::chrono::system_clock::time_point(time - kEpoch);
}

}  // namespace

Device::Device(const Catalogue& catalogue, MemoryFiles saves, DateTime now, bool rasterises)
    : files(std::move(saves)),
      catalogue_(catalogue),
      service_(SqliteDriver(":memory:"), [this] { return SystemTime(clock_.now); }) {
    clock_.now = now;
    const std::filesystem::path assets = ShareFolder() / "assets";
    if (rasterises) {
        raster_.emplace(assets, 270, 480);
    } else {
        recorder_.drawings = LoadManifest(assets);
    }
    // Comes last, because the new game takes its canvas according to raster_ and starts at the
    // time set above.
    Restart();
}

void Device::Frame(const Input& input, Duration elapsed) {
    PassTime(elapsed);
    game_->Frame(input, elapsed);
    if (raster_ && ++frames_ % kFramesPerRendering == 0) raster_->Render();
    // Emptied after each frame, so these lists do not grow over a long session.
    audio_.played.clear();
    links_.opened.clear();
    http_.sent.clear();
}

void Device::Resize(int width, int height) {
    if (raster_) raster_->Resize(width, height);
    // The width is a divisor and must be above 0. At 300 by 600 the canvas is twice as tall as
    // kCanvasWidth, before the limits apply.
    const float wanted = std::round(kCanvasWidth * static_cast<float>(height) / static_cast<float>(width));
    recorder_.size.y = std::clamp(wanted, kMinCanvasHeight, kMaxCanvasHeight);
}

void Device::Restart() {
    game_.reset();
    http_ = {};
    // `offline` is read at each request, so changing it needs no restart.
    http_.server = [this](const HttpRequest& request) {
        return offline ? HttpReply{.error = "no connection"} : service_.Handle(request);
    };
    Canvas& canvas = raster_ ? static_cast<Canvas&>(*raster_) : recorder_;
    game_.emplace(catalogue_, Platform{canvas, audio_, files, links_, clock_, http_, account_, *this},
                  Config{.chat = "https://chat.example", .donation = "https://tips.example"});
}

}  // namespace ninefold
