/*
 * Looks clips up by name in a cache that Play and SetVolume fill through Load, and hands them to
 * SDL_mixer. Close empties that cache along with the device, but tune_ outlives it, so Suspend can
 * load the music again and resume it. While open_ is false, Play and SetVolume return before
 * touching the mixer.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "backends/sdl/Hush.h"

namespace ninefold {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

}  // namespace

SdlAudio::SdlAudio(const std::filesystem::path& assets) : folder_(assets / "audio") {
    Open();
}

SdlAudio::~SdlAudio() {
    Close();
}

void SdlAudio::Open() {
    const Hush hush;
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
}

void SdlAudio::Close() {
    // Clips are freed while the mixer is still open, since their deleters call into it.
    clips_.clear();
    if (std::exchange(open_, false)) Mix_CloseAudio();
    Mix_Quit();
    // Quitting what never started would take the window's events with it.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudio::Clip& SdlAudio::Load(std::string_view name) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
    // Channels follow the cache's size: the third clip gets channel 2, and the mixer then has 3.
    Clip clip{.channel = static_cast<int>(clips_.size())};
    Mix_AllocateChannels(clip.channel + 1);
    const std::string stem = (folder_ / name).string();
    clip.sound.reset(Mix_LoadWAV((stem + ".wav").c_str()));
    if (!clip.sound) clip.music.reset(Mix_LoadMUS((stem + ".ogg").c_str()));
    // A lost sound is not worth a lost run.
    if (!clip.sound && !clip.music) fmt::print(stderr, "ninefold: cannot read the sound {}\n", stem);
    // A clip that failed is kept too, so its files are not tried again until Close.
    return clips_.emplace(name, std::move(clip)).first->second;
}

void SdlAudio::Play(std::string_view clip, float volume, bool loop) {
    if (!open_) return;
    SetVolume(clip, volume);
    const Clip& loaded = Load(clip);
    if (loaded.sound) Mix_PlayChannel(loaded.channel, loaded.sound.get(), loop ? -1 : 0);
    if (!loaded.music) return;
    Mix_PlayMusic(loaded.music.get(), loop ? -1 : 0);
    tune_ = {std::string(clip), loop, volume};
}

void SdlAudio::SetVolume(std::string_view clip, float volume) {
    if (!open_) return;
    const Clip& loaded = Load(clip);
    // Half volume gives 64 of SDL_mixer's 128.
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (tune_ && tune_->clip == clip) tune_->volume = volume;
    loaded.music ? Mix_VolumeMusic(level) : Mix_Volume(loaded.channel, level);
}

void SdlAudio::Suspend(bool suspended) {
    if (suspended) {
        // Read before Close frees the music; a second suspend finds open_ false and keeps the
        // saved position.
        if (open_ && tune_) tune_->seconds = Mix_GetMusicPosition(Load(tune_->clip).music.get());
        return Close();
    }
    Open();
    if (!open_ || !tune_) return;
    // Copied because Play overwrites tune_, which would reset seconds to 0.
    const Tune tune = *tune_;
    Play(tune.clip, tune.volume, tune.loop);
    Mix_SetMusicPosition(tune.seconds);
}

}  // namespace ninefold
