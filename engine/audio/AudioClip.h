#pragma once
// AudioClip: one sound or piece of music, loaded once and shared by every
// source that plays it.
//
// Two kinds of clip:
// - WAV files (sound effects) are decoded into samples in the device's
//   format the first time they play on an open device, and kept decoded:
//   they are short and played often. Until then a clip from the data
//   folder holds only its path (the file is read when it is decoded), so
//   a run without sound holds no samples at all.
// - Ogg Vorbis files (music) are streamed: each play opens the file and
//   SDL_mixer decodes it a little at a time as it sounds, so a few minutes
//   of music cost a file handle, not megabytes of samples.
// A clip made from bytes in memory keeps those bytes instead of a path.
//
// The length is known without an audio device: WAV files are measured
// with SDL's own WAV reader, Ogg files from their last page, so silent runs
// (tests, servers) time sounds like the game does.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;
struct SDL_RWops;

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
  /// Seconds the clip lasts (0 for a clip of another format not yet decoded).
  float length() const { return length_; }
  /// Played as a stream from its file (Ogg Vorbis) rather than from samples in memory.
  bool streamed() const { return streamed_; }

  /// Samples in the mixer's format, decoded on first use; nullptr without
  /// an open mixer or when decoding fails. A streamed clip is decoded this
  /// way only when it must play beside the one stream (see Audio.h).
  Mix_Chunk* chunk() const;

  /// A new decoder on the clip's file for the mixer's music stream; the
  /// caller frees it with Mix_FreeMusic. nullptr without an open mixer,
  /// for a clip that is not streamed, or when the file cannot be read.
  _Mix_Music* openStream() const;

 private:
  AudioClip(std::string bytes, std::string name, float length);
  /// An SDL stream on the clip's bytes or its file (the caller closes it).
  SDL_RWops* openBytes() const;
  std::string name_;
  mutable std::string bytes_;  // a clip from memory: a WAV until it is decoded, an Ogg for good
  std::string path_;           // the data file of a clip loaded from the data folder
  bool streamed_ = false;
  mutable float length_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool decodeFailed_ = false;
};

}  // namespace eng
