#pragma once

#include <optional>
#include <string>

#include "backends/sdl/CardProbe.h"

namespace ninefold {

// The connection to the display, which outlives the window.
class Video {
public:
    // Throws std::runtime_error when there is no display. Unless SDL_RENDER_DRIVER names a driver, starts asking
    // about the graphics card.
    Video();
    Video(const Video&) = delete;
    ~Video();

    // The name of the card's OpenGL renderer, empty when there is none; asked of another process.
    std::string CardName() const { return probe_ ? probe_->Answer() : CardProbe().Answer(); }

private:
    std::optional<CardProbe> probe_;
};

}  // namespace ninefold
