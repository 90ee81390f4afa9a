#pragma once
// The sample buffer every synthesis stage writes into: mono floats at the
// one sample rate of all our clips, full scale at ±1.
#include <cstddef>
#include <vector>

namespace snd {

/// Every clip is 16-bit mono PCM at this rate.
constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

/// Seconds to a whole number of samples (rounded to nearest).
inline std::size_t toSamples(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace snd
