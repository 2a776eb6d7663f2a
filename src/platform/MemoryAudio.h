/*
 * Records sound calls in memory and plays nothing. The list keeps every Play in order, while the
 * map keeps only the latest volume of each clip, whether it came from Play or SetVolume.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace ninefold {

class MemoryAudio : public Audio {
public:
    struct Played {
        std::string clip;
        float volume = 0;
        bool loop = false;
    };

    void Play(std::string_view clip, float volume, bool loop = false) override {
        played.push_back({std::string(clip), volume, loop});
        SetVolume(clip, volume);
    }
    void SetVolume(std::string_view clip, float volume) override { volumes[std::string(clip)] = volume; }

    std::vector<Played> played;
    std::map<std::string, float> volumes;
};

}  // namespace ninefold
