#pragma once
// One band-limited oscillator. Pulse and saw edges are smoothed (PolyBLEP)
// so high notes do not alias; the pulse is centred, so any duty has no DC.
// Noise is a 15-bit shift register clocked at the given frequency, long
// (hiss) or short (metallic) sequence, fully determined by its seed.
#include <cstdint>

#include "tools/soundgen/Instrument.h"

namespace snd {

class Oscillator {
 public:
  Oscillator(Wave wave, bool shortNoise, std::uint32_t seed);
  /// The next sample, about ±1, at `hz` (for noise: clock rate) and `duty`.
  float next(double hz, double duty);

 private:
  void clockNoise();
  Wave wave_;
  bool shortNoise_;
  double phase_ = 0;  // 0 .. 1
  std::uint32_t lfsr_;
  float noiseOut_ = 1;
};

}  // namespace snd
