#pragma once

#include "driver/HeadlessGame.h"
#include "playtest/screens/Album.h"

namespace ninefold {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// One game, walked from screen to screen. Every screen that it stops at is audited.
class Tour {
public:
    Tour(const Catalogue& content, Album& album, const std::string& chapter, WindowSize window);

    // Each is followed by a wait for the panels to settle.
    void Tap(std::initializer_list<std::string> controls);
    // Throws std::runtime_error when it does not come about within a minute of the game's time.
    void WaitUntil(const std::function<bool()>& done);
    // Audits the next frame.
    void Check(std::string_view what);
    // Keeps the next frame as a picture.
    void Snap(std::string_view name);

    // Taps, and keeps what that leads to.
    void Visit(std::string_view name, std::initializer_list<std::string> controls = {});

    // Everything in the town bought and earned.
    void BecomeVeteran();
    // Only on the shortest screen, where room is scarcest.
    void LeaveRoomForNotch() { state.Notch = app.canvas.Size().y == kMinCanvasHeight; }
    // From the town, by its buttons.
    RunScene& StartRun();
    // Puts a room of that kind on a map of its own, and taps it.
    void Enter(RoomTypes type);
    // Behind the screen's back.
    void ClosePanels();

    const Catalogue& catalogue;
    HeadlessGame app;
    GuiDriver& player = app.player;
    MainGameController& state = app.game.State();

private:
    Album& album_;
    std::string prefix_;
};

}  // namespace ninefold
