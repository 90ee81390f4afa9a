#include "tools/soundgen/Oscillator.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Buffer.h"

namespace snd {
namespace {

constexpr double kTwoPi = 6.283185307179586;

/// Correction that turns a hard step at phase 0 into a smooth one.
double polyBlep(double t, double dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, bool shortNoise, std::uint32_t seed)
    : wave_(wave), shortNoise_(shortNoise), lfsr_((seed & 0x7fff) ? (seed & 0x7fff) : 1) {}

void Oscillator::clockNoise() {
  const std::uint32_t tap = shortNoise_ ? 6 : 1;
  const std::uint32_t bit = (lfsr_ ^ (lfsr_ >> tap)) & 1u;
  lfsr_ = (lfsr_ >> 1) | (bit << 14);
  noiseOut_ = (lfsr_ & 1u) ? 1.f : -1.f;
}

float Oscillator::next(double hz, double duty) {
  const double dt = std::clamp(hz / kSampleRate, 0.0, 0.5);
  double v = 0;
  switch (wave_) {
    case Wave::Pulse: {
      const double d = std::clamp(duty, 0.05, 0.95);
      v = phase_ < d ? 1.0 : -1.0;
      v += polyBlep(phase_, dt);
      double fall = phase_ - d;
      if (fall < 0) fall += 1.0;
      v -= polyBlep(fall, dt);
      v -= 2.0 * d - 1.0;  // remove the DC a narrow pulse carries
      break;
    }
    case Wave::Saw:
      v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
      break;
    case Wave::Triangle:
      v = 4.0 * std::abs(phase_ - 0.5) - 1.0;
      break;
    case Wave::Sine:
      v = std::sin(kTwoPi * phase_);
      break;
    case Wave::Noise: {
      // The clock may run faster than the sample rate: step it as often as due.
      phase_ += hz / kSampleRate;
      int steps = 0;
      while (phase_ >= 1.0 && steps < 64) { phase_ -= 1.0; clockNoise(); ++steps; }
      if (phase_ >= 1.0) phase_ -= std::floor(phase_);
      return noiseOut_;
    }
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(v);
}

}  // namespace snd
