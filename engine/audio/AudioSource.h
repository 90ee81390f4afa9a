#pragma once
// AudioSource: plays clips for its scene object.
//
// play() starts the source's clip from the beginning (looping when asked);
// playOneShot() adds an independent sound on top, as many as wanted at
// once. The source's volume applies to both, also while they play. A
// source stops its sounds when it is disabled or destroyed. See Audio.h
// for how playback is timed with no audio device.
#include <memory>

#include "engine/core/Component.h"

namespace eng {

class Audio;
class AudioClip;

class AudioSource : public Component {
 public:
  /// Changing the clip stops what the source's play() started.
  void setClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  /// 0 to 1; takes effect at once on everything the source plays.
  void setVolume(float volume);
  float volume() const { return volume_; }

  /// Used by the next play().
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

  /// Starts the clip from its beginning, also when it already plays.
  void play();
  void stop();
  /// The clip started by play() is still sounding (a looping clip until stop()).
  bool isPlaying() const;

  /// Plays a clip once over whatever the source plays, at volume × volumeScale.
  void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

 protected:
  void onLiveChanged(bool live) override;
  void onRemoved() override;

 private:
  Audio& audio() const;
  void stopEverything();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  bool playingLoops_ = false;
  double startedAt_ = 0;
  int channel_ = -1;
};

}  // namespace eng
