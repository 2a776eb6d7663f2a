#pragma once

#include <string_view>

#include "platform/Audio.h"
#include "platform/Signal.h"

namespace ninefold {

class MainGameController;

// Plays the game's sounds at the stored volumes, and the music from the moment it is made.
// Make it after the progress has been loaded.
class AudioManager {
public:
    AudioManager(MainGameController& game, Audio& audio);
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void Play(std::string_view name);
    void ChangeMusicVolume(float volume);

private:
    const MainGameController& game_;
    Audio& audio_;
    Connection soundPlayed_;
};

}  // namespace ninefold
