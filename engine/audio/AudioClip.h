#pragma once
// AudioClip: one sound or piece of music, loaded once and shared by every
// source that plays it.
//
// The length is known without an audio device: WAV files are measured with
// SDL's own WAV reader, so silent runs (tests, servers) time sounds like
// the game does. Samples for the mixer are decoded the first time the
// clip is played on an open device, in the device's format; other formats
// SDL_mixer reads (Ogg, FLAC) work too but have no length until then.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  /// Reads a data file through Assets; nullptr when it is missing or not a sound.
  static std::shared_ptr<AudioClip> load(std::string_view relativePath);
  /// A clip from the bytes of a sound file; nullptr when they are not a sound SDL can read.
  static std::shared_ptr<AudioClip> fromMemory(std::string bytes, std::string name);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return name_; }
  /// Seconds the clip lasts (0 for a non-WAV clip not yet decoded).
  float length() const { return length_; }

  /// Samples in the mixer's format, decoded on first use; nullptr without
  /// an open mixer or when decoding fails.
  Mix_Chunk* chunk() const;

 private:
  AudioClip(std::string bytes, std::string name, float length);
  std::string name_;
  mutable std::string bytes_;  // the file, kept until it is decoded
  mutable float length_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool decodeFailed_ = false;
};

}  // namespace eng
