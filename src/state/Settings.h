#pragma once

#include <algorithm>

#include "state/AudioManager.h"
#include "state/PlayerData.h"

namespace ninefold {

// The settings' controls. The values are part of the progress, and reach the file with its next save.
class Settings {
public:
    Settings(PlayerData& progress, AudioManager& audio) : progress_(progress), audio_(audio) {}

    float GlobalVolume() const { return progress_.GlobalVolume; }
    float MusicVolume() const { return progress_.MusicVolume; }
    bool Notch() const { return progress_.Notch; }

    void GlobalVolumeChanged(float volume) { progress_.GlobalVolume = std::clamp(volume, 0.0f, 1.0f); }
    void MusicVolumeChanged(float volume) {
        progress_.MusicVolume = std::clamp(volume, 0.0f, 1.0f);
        audio_.ChangeMusicVolume(progress_.MusicVolume);
    }
    void NotchToggleChanged(bool on) { progress_.Notch = on; }

private:
    PlayerData& progress_;
    AudioManager& audio_;
};

}  // namespace ninefold
