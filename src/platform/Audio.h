#pragma once

#include <string_view>

namespace ninefold {

// Named clips, each with one voice. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    // Plays from the start, cutting the same clip short if it is playing.
    virtual void Play(std::string_view clip, float volume, bool loop = false) = 0;
    virtual void SetVolume(std::string_view clip, float volume) = 0;
};

}  // namespace ninefold
