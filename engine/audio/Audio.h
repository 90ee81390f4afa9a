#pragma once
// Audio: the sound device and the mixer channels the audio sources use.
//
// The device opens the first time something is played. Without one (no
// sound hardware, SDL_AUDIODRIVER naming a driver that cannot start, or
// setDeviceEnabled(false) for --headless) the game runs silently and
// nothing else changes: clips keep their lengths and sources report
// playing for exactly their clip's length. Whether a source is playing is
// always measured on the engine's real-time clock (Time::realtimeSinceStartup,
// which, like a sound card, keeps running while the game is paused), never
// read back from the mixer, so game logic that waits for a sound to end
// behaves the same with and without a device, and headless runs stay
// reproducible.
//
// Every sound plays on its own mixer channel, so effects overlap freely;
// more channels are added when all are busy. A looping clip loops on its
// channel without a gap, sample for sample. The listener volume scales
// everything (the menu's sound switch); a source's volume scales its own
// channels only, so muting the music leaves effects audible.
//
// The mixer is our own (detail/Mixer.h) on SDL's audio callback; music
// is decoded with libvorbisfile. A streamed clip (music, see AudioClip.h)
// plays on the mixer's one music stream, decoded from its file as it
// sounds, and loops there without a gap too. The stream belongs to one source at a time: the source that
// holds it switches pieces on it freely, and a streamed clip another
// source plays while it is taken (a boss's growl under the boss music) is
// decoded into samples and mixed on a channel like any other sound.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"

namespace eng {

namespace detail {
class Mixer;
}
class AudioClip;
class AudioSource;
class Engine;

class Audio : public Subsystem {
 public:
  explicit Audio(Engine& engine);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio() override;

  /// With false, no device is ever opened. Call before the first sound.
  void setDeviceEnabled(bool on) { deviceEnabled_ = on; }
  /// Opens the device unless already tried; true when sound is heard.
  bool ensureDevice();
  bool hasDevice() const { return open_; }

  /// Global volume from 0 to 1 over every sound.
  void setListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }

  /// The clock sources measure playback on, in seconds.
  double now() const;

  /// Sounds playing now, on channels or the music stream (for diagnostics and tests).
  int channelsPlaying() const;
  /// The music stream is playing a clip now.
  bool streaming() const;
  /// Sounds playing on channels now (the music stream not counted).
  int channelsMixing() const;
  /// The gain the music stream plays at now (listener × source × scale).
  float streamGain() const;

  /// Hands each buffer of mixed output, as it goes to the device, to `tap`
  /// on the audio thread (for tests and diagnostics; mono 16-bit samples).
  /// Does nothing without a device; an empty function removes the tap.
  void setOutputTap(std::function<void(const std::int16_t* samples, int count)> tap);

  void lateFrame() override;

 private:
  friend class AudioSource;
  struct Channel {
    const AudioSource* owner = nullptr;
    std::shared_ptr<const AudioClip> clip;  // kept alive while mixed
    float scale = 1;
  };

  struct Stream {
    const AudioSource* owner = nullptr;
    std::shared_ptr<const AudioClip> clip;
    float scale = 1;
  };
  /// What play() hands back for a sound on the music stream.
  static constexpr int kStreamVoice = 1 << 20;

  /// Starts a clip for this source; the channel (or kStreamVoice), or -1 when silent.
  int play(const AudioSource& owner, std::shared_ptr<const AudioClip> clip, bool loop, float scale);
  int playStream(const AudioSource& owner, std::shared_ptr<const AudioClip> clip, bool loop, float scale);
  void releaseStream();
  void stop(int channel, const AudioSource& owner);
  void stopAll(const AudioSource& owner);
  void volumeChanged(const AudioSource& owner);
  int freeChannel();
  void applyVolume(int channel);
  void applyStreamVolume();
  float gainOf(const AudioSource& owner, float scale) const;

  Engine& engine_;
  bool deviceEnabled_ = true;
  bool tried_ = false;
  bool open_ = false;
  float listenerVolume_ = 1;
  std::vector<Channel> channels_;
  Stream stream_;
  std::unique_ptr<detail::Mixer> mixer_;
};

}  // namespace eng
