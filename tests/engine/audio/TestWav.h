#pragma once
// Builds small PCM WAV files for the audio tests: a constant level, so the
// mixed output of several sounds can be predicted exactly.
#include <cstdint>
#include <string>

namespace test {

inline void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

/// `frames` sample frames of `channels` channels at `bits` (8 or 16) per sample,
/// every sample at `level` (signed, as a 16-bit value would be).
inline std::string makeWav(int frequency, int channels, int bits, int frames, int level) {
  const std::uint32_t bytesPerFrame = static_cast<std::uint32_t>(channels * bits / 8);
  const std::uint32_t dataSize = bytesPerFrame * static_cast<std::uint32_t>(frames);
  std::string out = "RIFF";
  put(out, 36 + dataSize, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, static_cast<std::uint32_t>(channels), 2);
  put(out, static_cast<std::uint32_t>(frequency), 4);
  put(out, static_cast<std::uint32_t>(frequency) * bytesPerFrame, 4);
  put(out, bytesPerFrame, 2);
  put(out, static_cast<std::uint32_t>(bits), 2);
  out += "data";
  put(out, dataSize, 4);
  for (int f = 0; f < frames * channels; ++f) {
    if (bits == 8) put(out, static_cast<std::uint32_t>(128 + level / 256), 1);
    else put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(level)), 2);
  }
  return out;
}

}  // namespace test
