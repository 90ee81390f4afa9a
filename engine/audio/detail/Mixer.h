#pragma once
// Mixer: the sound device's callback and what it mixes.
//
// SDL calls the mixer on its own audio thread for each buffer of output.
// The mixer adds up its channels (decoded samples, each with a gain, once
// or looping) and the one music stream (decoded from its file a buffer at
// a time), brings the sum under full scale with its limiter (see
// Limiter.h) and hands it to the device. The output is one fixed format:
// mono signed 16-bit samples at 44100 Hz, as every clip of the game is
// mono and nothing is panned; SDL spreads it over the device's speakers. Every call from the game's thread takes the device's
// lock, so a change is heard from the next buffer on, whole.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/detail/Limiter.h"

namespace eng::detail {

/// Decoded sound in the mixer's format.
using Samples = std::vector<std::int16_t>;

class OggStream;

class Mixer {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kBufferFrames = 1024;  // about 23 ms of latency

  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Opens the default output device; false (see error()) when none opens.
  bool open();
  void close();
  bool isOpen() const { return device_ != 0; }
  /// Some mixer of the process has its device open (clips decode for it).
  static bool anyOpen();
  const std::string& error() const { return error_; }

  /// Sets the number of channels; channels past the new count are stopped.
  void setChannels(int count);
  int channels() const { return static_cast<int>(voices_.size()); }
  /// Starts samples on a channel, replacing whatever it played.
  void play(int channel, std::shared_ptr<const Samples> samples, bool loop, float gain);
  void halt(int channel);
  void setGain(int channel, float gain);
  /// Per channel: still sounding (a looping one until halted).
  std::vector<bool> playing() const;

  /// Starts a stream on the music stream, replacing the one playing.
  void playStream(std::unique_ptr<OggStream> stream, bool loop, float gain);
  void haltStream();
  bool streamPlaying() const;
  void setStreamGain(float gain);
  float streamGain() const;

  /// Called on the audio thread with each buffer as it goes out (for
  /// tests and diagnostics); an empty function removes it.
  using Tap = std::function<void(const std::int16_t* samples, int count)>;
  void setTap(Tap tap);

 private:
  struct Voice {
    std::shared_ptr<const Samples> samples;
    std::size_t position = 0;
    bool loop = false;
    float gain = 1;
  };
  struct Lock;
  static void callback(void* self, Uint8* stream, int bytes);
  void mix(std::int16_t* out, int count);

  SDL_AudioDeviceID device_ = 0;
  std::string error_;
  std::vector<Voice> voices_;
  std::unique_ptr<OggStream> stream_;
  bool streamLoop_ = false;
  float streamGain_ = 1;
  std::vector<float> sum_;
  Limiter limiter_;
  std::vector<std::int16_t> decoded_;
  Tap tap_;
};

}  // namespace eng::detail
