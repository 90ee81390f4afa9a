#pragma once
// AudioClip: one sound or piece of music, loaded once and shared by every
// source that plays it.
//
// Two kinds of clip:
// - WAV files (sound effects) are decoded into samples in the mixer's
//   format the first time they play on an open device, and kept decoded:
//   they are short and played often. Until then a clip from the data
//   folder holds only its path (the file is read when it is decoded), so
//   a run without sound holds no samples at all.
// - Ogg Vorbis files (music) are streamed: each play opens the file and
//   the mixer decodes it a little at a time as it sounds, so a few minutes
//   of music cost a file handle, not megabytes of samples.
// A clip made from bytes in memory keeps those bytes instead of a path.
// Other formats are refused.
//
// The length is known without an audio device: WAV files are measured
// with SDL's own WAV reader, Ogg files from their last page, so silent runs
// (tests, servers) time sounds like the game does.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_RWops;

namespace eng {

namespace detail {
class OggStream;
}

class AudioClip {
 public:
  /// Reads a data file through Assets; nullptr when it is missing or not a WAV or Ogg Vorbis file.
  static std::shared_ptr<AudioClip> load(std::string_view relativePath);
  /// A clip from the bytes of a WAV or Ogg Vorbis file; nullptr when they are neither.
  static std::shared_ptr<AudioClip> fromMemory(std::string bytes, std::string name);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return name_; }
  /// Seconds the clip lasts.
  float length() const { return length_; }
  /// Played as a stream from its file (Ogg Vorbis) rather than from samples in memory.
  bool streamed() const { return streamed_; }

  /// Samples in the mixer's format (mono 16-bit at 44100 Hz), decoded on
  /// first use; nullptr without an open device or when decoding fails. A
  /// streamed clip is decoded this way only when it must play beside the
  /// one stream (see Audio.h).
  std::shared_ptr<const std::vector<std::int16_t>> samples() const;

  /// A new decoder on the clip's file for the mixer's music stream;
  /// nullptr without an open device, for a clip that is not streamed, or
  /// when the file cannot be read.
  std::unique_ptr<detail::OggStream> openStream() const;

 private:
  AudioClip(std::string bytes, std::string name, float length);
  /// An SDL stream on the clip's bytes or its file (the caller closes it).
  SDL_RWops* openBytes() const;
  std::string name_;
  mutable std::string bytes_;  // a clip from memory: a WAV until it is decoded, an Ogg for good
  std::string path_;           // the data file of a clip loaded from the data folder
  bool streamed_ = false;
  float length_;
  mutable std::shared_ptr<const std::vector<std::int16_t>> samples_;
  mutable bool decodeFailed_ = false;
};

}  // namespace eng
