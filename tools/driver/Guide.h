#pragma once

#include <map>

#include "driver/GuiDriver.h"

namespace ninefold {

// Knows the way through the game by what is on the screen alone: it starts a run, fights, takes what it is given,
// closes what it does not need and walks on, until the run ends and it is back in the town.
class Guide {
public:
    Guide(const Gui& gui, GuiDriver& player) : gui_(gui), player_(player) {}

    // Taps the control that leads on, and gives its name. Empty when there is none for now.
    std::string TapOn();

private:
    const Control* FirstLike(std::string_view pattern) const;
    const Control* LeastVisitedRoom();
    const Control* Choose();

    const Gui& gui_;
    GuiDriver& player_;
    std::map<std::string, int> visits_;
};

}  // namespace ninefold
