/*
 * Supplies the steps from which the chapters are built. Tap presses controls and lets frames pass,
 * Check draws a frame and audits it, Snap adds the picture, and Visit joins them together. State
 * changed directly reaches the screen only with a new frame, so Tap and Check begin with
 * player.Step. Enter and ClosePanels work on the current run and need one to exist.
 */
#include "playtest/screens/Tour.h"

#include <fmt/format.h>

#include "playtest/runs/Profiles.h"

namespace ninefold {

// Nothing here needs smooth motion, and long frames make the waits cheap.
constexpr Duration kSettlingFrame = 100ms;
// Makes half a second of game time after each tap.
constexpr int kSettlingFrames = 5;

// The prefix keeps the pictures of different sizes and chapters apart in a shared album: a window
// of 400 by 800 and the chapter "gear" give "400x800/gear-". The catalogue and the album are held
// by reference and must outlive the tour.
Tour::Tour(const Catalogue& content, Album& album, const std::string& chapter, WindowSize window)
    : catalogue(content),
      app(content, {.width = window.width,
                    .height = window.height,
                    .config = {.displayName = "Ada", .chat = "https://chat.example"}}),
      album_(album),
      prefix_(fmt::format("{}x{}/{}-", window.width, window.height, chapter)) {}

void Tour::Tap(std::initializer_list<std::string> controls) {
    player.Step();  // the tour may have changed things behind the screen's back
    for (const std::string& control : controls) {
        // Reports a control that is on the screen but cannot be reached, and then tries the tap
        // all the same. One that is not found gets no report here.
        if (player.Find(control) && !player.CanTap(control)) album_.Report("cannot be tapped: " + control, prefix_);
        player.Tap(control);
        for (int frame = 0; frame < kSettlingFrames; ++frame) app.game.Frame({}, kSettlingFrame);
        Check("after " + control);
    }
}

void Tour::WaitUntil(const std::function<bool()>& done) {
    // Counts game time by frames, not real time. A condition that already holds costs no frame.
    for (Duration waited{}; !done(); waited += GuiDriver::kFrame) {
        if (waited > 1min) throw std::runtime_error("waited in vain");
        player.Step();
    }
}

void Tour::Check(std::string_view what) {
    player.Step();
    album_.Audit(app.game.Screen(), prefix_ + std::string(what));
}

void Tour::Snap(std::string_view name) {
    Check(name);
    // Check has just drawn the frame, so the picture shows exactly what was audited.
    album_.Add(app.canvas, prefix_ + std::string(name));
    // Notes which panels have had their picture taken; in a run only the topmost one counts.
    if (const TownScene* town = app.game.Town()) album_.townPanelsShown[town->hub.CurrentPanel()] = true;
    if (const RunScene* run = app.game.Run(); run && !run->panels.Empty())
        album_.runPanelsShown[run->panels.Panels().back()] = true;
}

void Tour::Visit(std::string_view name, std::initializer_list<std::string> controls) {
    Tap(controls);
    player.Wait();
    Snap(name);
}

void Tour::BecomeVeteran() {
    // The files must be in place before LoadData reads them, and the companion is chosen
    // afterwards so that loading does not overwrite it.
    app.files = FilesOf(Profile::veteran, catalogue);
    state.LoadData();
    state.CompanionSelected = 3;
    player.Step();
}

RunScene& Tour::StartRun() {
    Tap({"town.play", "start.new", "mode.normal", "weapon.Sword"});
    WaitUntil([this] { return app.game.Run() != nullptr; });
    player.Wait();
    return *app.game.Run();
}

void Tour::Enter(RoomTypes type) {
    RunScene& run = *app.game.Run();
    LevelMap map;
    // The room keeps its default position, which is why it is tapped as room.0.0 below. The run's
    // former map is replaced.
    map.Place({.Type = type, .Visible = true});
    run.map.LoadMap(map);
    run.shrines.CreateShrinesForRooms();
    run.ui.ActivateTab(RunTabs::Map);
    player.Wait(1s);
    Tap({"room.0.0"});
}

void Tour::ClosePanels() {
    PanelStack& panels = app.game.Run()->panels;
    while (!panels.Empty()) panels.Close(panels.Panels().back());
    player.Step();
}

}  // namespace ninefold
