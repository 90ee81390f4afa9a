#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// One fixed output format: clips decoded for one device stay valid if the
// device is opened again (a second engine in the same process).
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;  // about 23 ms of latency
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

Audio::~Audio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  channels_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::ensureDevice() {
  if (tried_) return open_;
  tried_ = true;
  if (!deviceEnabled_) {
    log("Audio: sound is off (no device requested)");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("Audio: no audio device, the game runs silently: ", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSize, nullptr, 0) != 0) {
    logWarning("Audio: cannot open the audio device, the game runs silently: ", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
  open_ = true;
  log("Audio: playing through the ", SDL_GetCurrentAudioDriver(), " driver");
  return true;
}

void Audio::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.f, 1.f);
  for (std::size_t i = 0; i < channels_.size(); ++i) applyVolume(static_cast<int>(i));
}

double Audio::now() const { return engine_.time().realtimeSinceStartup; }

int Audio::channelsPlaying() const { return open_ ? Mix_Playing(-1) : 0; }

void Audio::lateFrame() {
  // Let go of clips whose channel has finished.
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].owner && !Mix_Playing(static_cast<int>(i))) channels_[i] = {};
}

int Audio::play(const AudioSource& owner, std::shared_ptr<const AudioClip> clip, bool loop, float scale) {
  if (!clip || !ensureDevice()) return -1;
  Mix_Chunk* chunk = clip->chunk();
  if (!chunk) return -1;
  const int channel = freeChannel();
  if (channel < 0) return -1;
  channels_[static_cast<std::size_t>(channel)] = {&owner, std::move(clip), scale};
  applyVolume(channel);  // before it starts, so no sample goes out at the old volume
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    logWarning("Audio: cannot play: ", Mix_GetError());
    channels_[static_cast<std::size_t>(channel)] = {};
    return -1;
  }
  return channel;
}

int Audio::freeChannel() {
  const int count = static_cast<int>(channels_.size());
  for (int i = 0; i < count; ++i)
    if (!Mix_Playing(i)) return i;
  if (count >= kMaxChannels) {
    logWarning("Audio: all ", count, " channels busy, a sound is dropped");
    return -1;
  }
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)));
  return static_cast<int>(channels_.size()) > count ? count : -1;
}

void Audio::stop(int channel, const AudioSource& owner) {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  auto& c = channels_[static_cast<std::size_t>(channel)];
  if (c.owner != &owner) return;  // finished and reused by another sound
  Mix_HaltChannel(channel);
  c = {};
}

void Audio::stopAll(const AudioSource& owner) {
  for (std::size_t i = 0; i < channels_.size(); ++i) stop(static_cast<int>(i), owner);
}

void Audio::volumeChanged(const AudioSource& owner) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].owner == &owner) applyVolume(static_cast<int>(i));
}

void Audio::applyVolume(int channel) {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  if (c.owner) Mix_Volume(channel, mixVolume(listenerVolume_ * c.owner->volume() * c.scale));
}

}  // namespace eng
