/*
 * Wires a complete Game to in-memory services and a GuiDriver, so that a test can play it and then
 * read what it saved, logged or drew. Input goes from the player through its frame function into
 * the game.
 */
#pragma once

#include "app/Folders.h"
#include "app/Game.h"
#include "backends/online/DeviceAccount.h"
#include "backends/raster/RasterCanvas.h"
#include "driver/GuiDriver.h"
#include "platform/MemoryAudio.h"
#include "platform/MemoryFiles.h"
#include "platform/MemoryHttp.h"
#include "platform/MemoryLinks.h"

namespace ninefold {

// The real game with the real fonts and pictures, but no window, disk, network or wall clock.
// Nothing is rasterised until `canvas.SavePng(file)`.
struct HeadlessGame {
    struct Setup {
        int width = 540;
        int height = 960;
        MemoryFiles files;  // saves to start from
        Config config;
    };
    struct MemoryAnalytics final : Analytics {
        void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }

        std::vector<AnalyticsEvent> events;
    };

    explicit HeadlessGame(const Catalogue& catalogue) : HeadlessGame(catalogue, Setup{}) {}
    // The first frame runs here, so the screen can be searched as soon as the object exists.
    HeadlessGame(const Catalogue& catalogue, const Setup& setup)
        : canvas(ShareFolder() / "assets", setup.width, setup.height),
          files(setup.files),
          account(files, setup.config.displayName),
          game(catalogue, {canvas, audio, files, links, wallClock, http, account, analytics}, setup.config) {
        player.Step();
    }

    // Members are built in this order: the account needs the files, the game needs the services
    // above it, and the player needs the game.
    RasterCanvas canvas;
    MemoryAudio audio;
    MemoryFiles files;
    MemoryLinks links;
    FixedClock wallClock;
    MemoryHttp http;
    DeviceAccount account;
    MemoryAnalytics analytics;
    Game game;
    // The function holds this object's address, so the object must stay where it was built.
    GuiDriver player{game.Screen(), [this](const Input& input, Duration elapsed) { game.Frame(input, elapsed); }};
};

}  // namespace ninefold
