#pragma once

namespace ninefold {

// The connection to the display, which outlives the window.
class Video {
public:
    // Throws std::runtime_error when there is no display.
    Video();
    Video(const Video&) = delete;
    ~Video();
};

}  // namespace ninefold
