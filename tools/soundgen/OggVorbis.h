#pragma once
// Ogg Vorbis encoding of our music clips (mono, kSampleRate), with
// libvorbisenc, and decoding back for the clip list, the listening reel and
// the tests, with libvorbisfile. Music is stored compressed so the game can
// stream it from its file instead of holding minutes of samples.
//
// Encoding is a pure function of the samples: the stream's serial number is
// fixed and libvorbis uses no randomness, so equal input gives equal bytes.
// The last page's granule position is the exact sample count, so a decoder
// gives back exactly as many samples as went in and a loop stays in step.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Buffer.h"

namespace snd {

/// Vorbis quality of the music, -0.1 .. 1 (0.4 is about 64 kbit/s mono).
constexpr float kMusicQuality = 0.4f;

/// The complete file image of the 16-bit samples as Ogg Vorbis.
std::vector<std::uint8_t> encodeOggVorbis(const std::vector<std::int16_t>& pcm, float quality = kMusicQuality);

struct OggData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  ///< interleaved when channels > 1
};

/// Decodes a whole Ogg Vorbis file. Returns false and fills `error` for
/// anything that is not one or is damaged.
bool decodeOggVorbis(const std::vector<std::uint8_t>& bytes, OggData& out, std::string& error);

}  // namespace snd
