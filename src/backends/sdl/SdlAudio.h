#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "backends/raster/Owned.h"
#include "platform/Audio.h"

namespace ninefold {

// Plays baked clips, loading each when it is first wanted. Without a sound device it stays silent.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(const std::filesystem::path& assets);
    SdlAudio(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void Play(std::string_view clip, float volume, bool loop) override;
    void SetVolume(std::string_view clip, float volume) override;
    // Gives up the sound device, which costs time even when it is silent. The music carries on afterwards.
    void Suspend(bool suspended);

private:
    // A sound is held in memory and has a channel of its own; music is streamed.
    struct Clip {
        Owned<Mix_Chunk, Mix_FreeChunk> sound;
        Owned<Mix_Music, Mix_FreeMusic> music;
        int channel = 0;
    };

    struct Tune {
        std::string clip;
        bool loop = false;
        float volume = 0;
        double seconds = 0;
    };

    void Open();
    void Close();
    const Clip& Load(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, Clip, std::less<>> clips_;
    std::optional<Tune> tune_;  // the music played last
    bool open_ = false;
};

}  // namespace ninefold
