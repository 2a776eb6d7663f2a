/*
 * Starts the looping music on construction and plays the sounds that the SoundPlayed event names,
 * reading the stored volume at each call.
 */
#include "state/AudioManager.h"

#include "state/MainGameController.h"

namespace ninefold {
namespace {

constexpr std::string_view kMusic = "Music";

}  // namespace

AudioManager::AudioManager(MainGameController& game, Audio& audio)
    : game_(game),
      audio_(audio),
      soundPlayed_(game.events.SoundPlayed.Connect([this](std::string_view name) { Play(name); })) {
    audio_.Play(kMusic, game_.MusicVolume, /*loop=*/true);
}

void AudioManager::Play(std::string_view name) {
    audio_.Play(name, game_.GlobalVolume);
}

void AudioManager::ChangeMusicVolume(float volume) {
    // Affects only the music that is playing; the stored MusicVolume is left as it is.
    audio_.SetVolume(kMusic, volume);
}

}  // namespace ninefold
