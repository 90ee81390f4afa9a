/*
 * Assigns sounds to mixer voices and remembers which AudioSource holds each one. A play request
 * opens the device on first use, then takes the single music stream if the clip is streamed and
 * the stream is free or already the caller's; otherwise decoded samples go to a channel. Entry i
 * of channels_ describes mixer channel i, so both must grow together. Owners are raw pointers that
 * volume changes dereference, so a source has to call stopAll() before it is destroyed.
 * lateFrame() clears the records of sounds that ended by themselves.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/audio/detail/OggStream.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine), mixer_(std::make_unique<detail::Mixer>()) {}

Audio::~Audio() {
  if (!open_) return;
  mixer_->close();  // the audio thread stops before the clips it mixes go
  channels_.clear();
  stream_ = {};
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::ensureDevice() {
  if (tried_) return open_;
  // Set before the attempt, so a failure is final: later sounds return at once instead of retrying
  // the device and logging again.
  tried_ = true;
  if (!deviceEnabled_) {
    log("Audio: sound is off (no device requested)");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("Audio: no audio device, the game runs silently: ", SDL_GetError());
    return false;
  }
  if (!mixer_->open()) {
    logWarning("Audio: cannot open the audio device, the game runs silently: ", mixer_->error());
    // Balances the successful init above; the destructor skips its shutdown while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_->setChannels(kInitialChannels);
  channels_.resize(kInitialChannels);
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

int Audio::channelsMixing() const {
  if (!open_) return 0;
  const auto playing = mixer_->playing();
  return static_cast<int>(std::count(playing.begin(), playing.end(), true));
}

int Audio::channelsPlaying() const { return channelsMixing() + (streaming() ? 1 : 0); }

bool Audio::streaming() const { return open_ && stream_.owner && mixer_->streamPlaying(); }

float Audio::streamGain() const { return open_ ? mixer_->streamGain() : 0; }

void Audio::setOutputTap(std::function<void(const std::int16_t*, int)> tap) {
  if (open_) mixer_->setTap(std::move(tap));
}

void Audio::lateFrame() {
  if (!open_) return;
  // Let go of clips whose channel has finished, and of a stream that ended.
  const auto playing = mixer_->playing();
  for (std::size_t i = 0; i < channels_.size() && i < playing.size(); ++i)
    if (channels_[i].owner && !playing[i]) channels_[i] = {};
  // Dropping the record releases this reference to the clip and leaves no owner pointer behind for
  // later volume changes.
  if (stream_.owner && !mixer_->streamPlaying()) stream_ = {};
}

int Audio::play(const AudioSource& owner, std::shared_ptr<const AudioClip> clip, bool loop, float scale) {
  if (!clip || !ensureDevice()) return -1;
  // The stream is free, or this source's own: the clip plays from its file.
  if (clip->streamed() && (!stream_.owner || stream_.owner == &owner || !mixer_->streamPlaying()))
    return playStream(owner, std::move(clip), loop, scale);
  // Fetched before a channel is chosen, so a clip that cannot be decoded never makes the channel
  // list grow, and before clip is moved into the record.
  auto samples = clip->samples();
  if (!samples) return -1;
  const int channel = freeChannel();
  if (channel < 0) return -1;
  channels_[static_cast<std::size_t>(channel)] = {&owner, std::move(clip), scale};
  // Started at its volume, so no sample goes out at another.
  mixer_->play(channel, std::move(samples), loop, gainOf(owner, scale));
  return channel;
}

int Audio::playStream(const AudioSource& owner, std::shared_ptr<const AudioClip> clip, bool loop, float scale) {
  // The old piece is halted before the new one opens, so if the decoder fails the stream is left
  // silent and unowned.
  releaseStream();
  auto decoder = clip->openStream();
  if (!decoder) return -1;
  stream_ = {&owner, std::move(clip), scale};
  mixer_->playStream(std::move(decoder), loop, gainOf(owner, scale));
  return kStreamVoice;
}

void Audio::releaseStream() {
  if (!stream_.owner) return;
  mixer_->haltStream();
  stream_ = {};
}

// Judges by what the mixer is playing, so a finished channel can be reused before lateFrame()
// clears its record. When all are busy the count doubles and the first new index is returned: with
// 32 busy it grows to 64 and gives 32. At 256 the sound is dropped.
int Audio::freeChannel() {
  const auto playing = mixer_->playing();
  const int count = static_cast<int>(channels_.size());
  for (int i = 0; i < count; ++i)
    if (!playing[static_cast<std::size_t>(i)]) return i;
  if (count >= kMaxChannels) {
    logWarning("Audio: all ", count, " channels busy, a sound is dropped");
    return -1;
  }
  mixer_->setChannels(count * 2);
  channels_.resize(static_cast<std::size_t>(count * 2));
  return count;
}

void Audio::stop(int channel, const AudioSource& owner) {
  if (channel == kStreamVoice) {
    if (stream_.owner == &owner) releaseStream();
    return;
  }
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  auto& c = channels_[static_cast<std::size_t>(channel)];
  if (c.owner != &owner) return;  // finished and reused by another sound
  mixer_->halt(channel);
  c = {};
}

// One source can hold several channels through overlapping one-shots, so every index is tried;
// stop() ignores those with another owner or none.
void Audio::stopAll(const AudioSource& owner) {
  for (std::size_t i = 0; i < channels_.size(); ++i) stop(static_cast<int>(i), owner);
  stop(kStreamVoice, owner);
}

void Audio::volumeChanged(const AudioSource& owner) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].owner == &owner) applyVolume(static_cast<int>(i));
  if (stream_.owner == &owner) applyStreamVolume();
}

float Audio::gainOf(const AudioSource& owner, float scale) const {
  return std::clamp(listenerVolume_ * owner.volume() * scale, 0.f, 1.f);
}

void Audio::applyVolume(int channel) {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  if (c.owner) mixer_->setGain(channel, gainOf(*c.owner, c.scale));
}

void Audio::applyStreamVolume() {
  if (stream_.owner) mixer_->setStreamGain(gainOf(*stream_.owner, stream_.scale));
}

}  // namespace eng
