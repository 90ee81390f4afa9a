#pragma once
// RIFF/WAVE encoding of our clips: 16-bit PCM, mono, kSampleRate. Encoding
// is a pure function of the samples, so equal input gives equal bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Buffer.h"

namespace snd {

/// Float samples to 16-bit: rounded to nearest, clamped to ±32767.
std::vector<std::int16_t> quantise(const Buffer& samples);

/// The complete file image (44-byte header + data).
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm);

/// Writes the file, creating missing parent folders; false on failure.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes);

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;
  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

/// Reads a 16-bit PCM file (any chunk order, unknown chunks skipped).
/// Returns false and fills `error` for anything else or a damaged file.
bool decodeWav(const std::vector<std::uint8_t>& bytes, WavData& out, std::string& error);

}  // namespace snd
