#pragma once
// OggStream: an Ogg Vorbis file decoded a buffer at a time into the
// mixer's format (mono 16-bit at 44100 Hz), with libvorbisfile. A file of
// another rate or channel count is converted on the way. Rewinding starts
// it again sample for sample, so a piece looped by rewinding at its end
// has no gap.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/detail/Mixer.h"

namespace eng::detail {

class OggStream {
 public:
  /// Takes the SDL stream (closed with the decoder); nullptr with `error`
  /// set when it is not Ogg Vorbis.
  static std::unique_ptr<OggStream> open(SDL_RWops* rw, std::string& error);
  /// The whole of a file, decoded.
  static std::shared_ptr<const Samples> decodeAll(SDL_RWops* rw, std::string& error);
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;
  ~OggStream();

  /// Up to `count` samples; fewer only at the end of the piece.
  int read(std::int16_t* out, int count);
  /// Back to the first sample; false when the file cannot be read again.
  bool rewind();

 private:
  OggStream();
  bool fill();

  struct File;
  std::unique_ptr<File> file_;
  SDL_AudioStream* convert_ = nullptr;
  bool ended_ = false;
};

}  // namespace eng::detail
