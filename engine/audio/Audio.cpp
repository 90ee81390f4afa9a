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
// device is opened again (a second engine in the same process). Mono:
// every clip is mono and nothing is panned, so a stereo mix would only
// double the memory of every decoded effect and the mixer's work; SDL
// spreads the mono mix over the device's speakers.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 1;
constexpr int kChunkSize = 1024;  // about 23 ms of latency
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

Audio::~Audio() {
  if (!open_) return;
  releaseStream();
  Mix_HaltChannel(-1);
  channels_.clear();
  Mix_CloseAudio();
  Mix_Quit();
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
  // Music is Ogg Vorbis; without its decoder music falls silent but effects play.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    logWarning("Audio: no Ogg Vorbis decoder, music is silent: ", Mix_GetError());
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
  open_ = true;
  log("Audio: playing through the ", SDL_GetCurrentAudioDriver(), " driver");
  return true;
}

void Audio::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.f, 1.f);
  for (std::size_t i = 0; i < channels_.size(); ++i) applyVolume(static_cast<int>(i));
  applyStreamVolume();
}

double Audio::now() const { return engine_.time().realtimeSinceStartup; }

int Audio::channelsPlaying() const { return open_ ? Mix_Playing(-1) + (streaming() ? 1 : 0) : 0; }

bool Audio::streaming() const { return open_ && stream_.music && Mix_PlayingMusic(); }

void Audio::lateFrame() {
  // Let go of clips whose channel has finished, and of a stream that ended.
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].owner && !Mix_Playing(static_cast<int>(i))) channels_[i] = {};
  if (stream_.music && !Mix_PlayingMusic()) releaseStream();
}

int Audio::play(const AudioSource& owner, std::shared_ptr<const AudioClip> clip, bool loop, float scale) {
  if (!clip || !ensureDevice()) return -1;
  // The stream is free, or this source's own: the clip plays from its file.
  if (clip->streamed() && (!stream_.owner || stream_.owner == &owner || !Mix_PlayingMusic()))
    return playStream(owner, std::move(clip), loop, scale);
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

int Audio::playStream(const AudioSource& owner, std::shared_ptr<const AudioClip> clip, bool loop, float scale) {
  releaseStream();
  Mix_Music* music = clip->openStream();
  if (!music) return -1;
  stream_ = {&owner, std::move(clip), music, scale};
  applyStreamVolume();  // before it starts, so no sample goes out at the old volume
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
    logWarning("Audio: cannot play music: ", Mix_GetError());
    releaseStream();
    return -1;
  }
  return kStreamVoice;
}

void Audio::releaseStream() {
  if (!stream_.music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(stream_.music);
  stream_ = {};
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
  if (channel == kStreamVoice) {
    if (stream_.owner == &owner) releaseStream();
    return;
  }
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  auto& c = channels_[static_cast<std::size_t>(channel)];
  if (c.owner != &owner) return;  // finished and reused by another sound
  Mix_HaltChannel(channel);
  c = {};
}

void Audio::stopAll(const AudioSource& owner) {
  for (std::size_t i = 0; i < channels_.size(); ++i) stop(static_cast<int>(i), owner);
  stop(kStreamVoice, owner);
}

void Audio::volumeChanged(const AudioSource& owner) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].owner == &owner) applyVolume(static_cast<int>(i));
  if (stream_.owner == &owner) applyStreamVolume();
}

void Audio::applyVolume(int channel) {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  if (c.owner) Mix_Volume(channel, mixVolume(listenerVolume_ * c.owner->volume() * c.scale));
}

void Audio::applyStreamVolume() {
  if (stream_.owner) Mix_VolumeMusic(mixVolume(listenerVolume_ * stream_.owner->volume() * stream_.scale));
}

}  // namespace eng
