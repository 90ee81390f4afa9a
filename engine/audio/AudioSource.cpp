/*
 * Keeps the playback state of one source and leaves the sounding to Audio. Only the voice started
 * by play() is remembered in channel_; one-shots are tracked by Audio under this source's address,
 * so stop() leaves them alone and stopEverything() asks Audio to find them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace eng {

Audio& AudioSource::audio() const { return engine().system<Audio>(); }

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (Audio* a = engine().findSystem<Audio>()) a->volumeChanged(*this);
}

void AudioSource::play() {
  stop();
  if (!clip_ || !isActiveAndEnabled()) return;
  playing_ = true;
  // A copy, so setLoop() during playback does not change how isPlaying() judges the current sound.
  playingLoops_ = loop_;
  startedAt_ = audio().now();
  channel_ = audio().play(*this, clip_, loop_, 1);
}

void AudioSource::stop() {
  if (channel_ >= 0) audio().stop(channel_, *this);
  channel_ = -1;
  playing_ = false;
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (playingLoops_) return true;
  // clip_ cannot be null here, since play() requires one and setClip() stops first. A 2-second
  // clip started at 10.0 reads as playing until 12.0, even if play() got no channel.
  return audio().now() - startedAt_ < clip_->length();
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  audio().play(*this, std::move(clip), false, std::max(volumeScale, 0.f));
}

void AudioSource::onLiveChanged(bool live) {
  if (!live) stopEverything();
}

void AudioSource::onRemoved() { stopEverything(); }

void AudioSource::stopEverything() {
  playing_ = false;
  channel_ = -1;
  if (Audio* a = engine().findSystem<Audio>()) a->stopAll(*this);
}

}  // namespace eng
