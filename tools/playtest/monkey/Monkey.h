#pragma once

#include <set>
#include <string>

#include "model/PanelStack.h"
#include "town/TownController.h"

namespace ninefold {

struct MonkeyOptions {
    int seed = 0;
    int taps = 0;
    bool rasterise = false;
};

// What one monkey did, and what it got to see.
struct MonkeyRecord {
    int taps = 0;  // the random taps and drags alone
    int frames = 0;
    int sceneChanges = 0;
    int restarts = 0;
    std::set<TownPanels> townPanels;
    std::set<RunPanels> runPanels;
    std::set<std::string> controls;  // those it worked, without their numbers
    std::string failure;
};

// Taps and drags at random through the real screens, on a device that is resized, stalls and is restarted. The rules'
// invariants are checked after every frame, and now and then that the screens still offer a way on. Between its taps a
// bot may take over, which is how it comes to see the late game. Even seeds start fresh and odd ones as a veteran.
MonkeyRecord PlayMonkey(const Catalogue& catalogue, const MonkeyOptions& options);

}  // namespace ninefold
