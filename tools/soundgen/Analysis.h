#pragma once
// Numbers that describe a clip for someone who cannot listen to it: level
// and the strongest pitch over time (FFT of short windows).
#include <string>

#include "tools/soundgen/Buffer.h"

namespace snd {

struct ClipLevels {
  double peak = 0;  ///< highest |sample|
  double rms = 0;
};

ClipLevels measureLevels(const Buffer& samples);

/// Frequency of the strongest spectral peak of `window` samples from
/// `start` (Hann window, 4096-point FFT); 0 when silent.
double dominantHz(const Buffer& samples, std::size_t start, std::size_t window);

/// A table, one row every `every` seconds up to `until` seconds: time,
/// RMS in dB, the strongest pitch as Hz and note name.
std::string describeClip(const Buffer& samples, double every, double until);

}  // namespace snd
