#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace ninefold {

// Asks which OpenGL this machine's graphics card gives, without loading any of it into the game's process: a card's
// driver, or Mesa's emulation of one, keeps its libraries, memory and threads for as long as the process lives. With
// no render node there is no card to ask about. Otherwise a short-lived copy of this program opens a context and
// reports the renderer's name, while the game goes on loading. Only a copy asked by its own parent answers, so the
// variable that asks it means nothing to a program started with it by hand.
class CardProbe {
public:
    // Starts asking.
    CardProbe();
    // Asks `command`, a program and its arguments, as the copy is asked, whether or not there is a card's device.
    explicit CardProbe(std::vector<std::string> command);
    // The renderer's name; empty when there is no card, or the copy could not say.
    std::string Answer() const { return answer_.get(); }

private:
    std::shared_future<std::string> answer_;
};

// The renderer that SDL_RENDER_DRIVER names, or null when it names none: unset, or set to nothing.
const char* NamedDriver();

// Whether a renderer's name is one of Mesa's that run on the processor.
bool EmulatesCard(std::string_view renderer);

}  // namespace ninefold
