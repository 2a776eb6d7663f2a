#pragma once

#include <filesystem>

#include "app/Game.h"
#include "backends/online/DeviceAccount.h"
#include "backends/raster/RasterCanvas.h"
#include "platform/MemoryAudio.h"
#include "platform/MemoryCanvas.h"
#include "platform/MemoryFiles.h"
#include "platform/MemoryHttp.h"
#include "platform/MemoryLinks.h"
#include "server/core/Service.h"

namespace ninefold {

// A device in memory, with a leaderboard service of its own, on which the game can be killed and started again.
class Device : private Analytics {
public:
    // Unless it rasterises, frames are only recorded. Only one thread at a time may have a device that rasterises.
    Device(const Catalogue& catalogue, MemoryFiles saves, DateTime now, bool rasterises);

    Game& App() { return *game_; }
    void Frame(const Input& input, Duration elapsed);
    void Resize(int width, int height);
    // With no warning, so that only what is in the files is left.
    void Restart();
    void PassTime(Duration time) { clock_.now = clock_.now + time; }

    MemoryFiles files;
    bool offline = false;

private:
    void LogEvent(const AnalyticsEvent&) override {}

    const Catalogue& catalogue_;
    MemoryCanvas recorder_;
    std::optional<RasterCanvas> raster_;
    int frames_ = 0;
    MemoryAudio audio_;
    MemoryLinks links_;
    FixedClock clock_;
    Service service_;
    MemoryHttp http_;
    DeviceAccount account_{files, "Monkey"};
    std::optional<Game> game_;
};

}  // namespace ninefold
