/*
 * Finishes a clip in place, sample by sample; the filter state lives for one call only, so a clip
 * has to be passed whole, not in pieces.
 */
#include "tools/soundgen/Master.h"

#include <algorithm>
#include <cmath>

namespace snd {
namespace {
constexpr double kKnee = 0.6;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDcCutHz = 12;
}  // namespace

double softLimit(double x) {
  const double a = std::abs(x);
  if (a <= kKnee) return x;
  const double room = kLimiterCeiling - kKnee;
  // The tanh has slope 1 at the knee, so the curve leaves the straight part without a corner: 0.97
  // gives 0.6 + 0.37 * tanh(1), about 0.88.
  return std::copysign(kKnee + room * std::tanh((a - kKnee) / room), x);
}

void applyMaster(Buffer& samples, const MasterSettings& settings) {
  const double lpCoef = settings.lowpassHz > 0 ? 1.0 - std::exp(-kTwoPi * settings.lowpassHz / kSampleRate) : 1.0;
  const double dcCoef = std::exp(-kTwoPi * kDcCutHz / kSampleRate);
  double lp = 0, dcIn = 0, dcOut = 0;
  for (float& s : samples) {
    lp += lpCoef * (s * settings.gain - lp);
    dcOut = lp - dcIn + dcCoef * dcOut;
    dcIn = lp;
    s = static_cast<float>(softLimit(dcOut));
  }
}

void fadeOutEnd(Buffer& samples, double seconds) {
  // A fade longer than the clip covers all of it.
  const std::size_t n = std::min(samples.size(), toSamples(seconds));
  for (std::size_t i = 0; i < n; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(double(i) / double(n));
}

}  // namespace snd
