#pragma once
// The last stage of every clip: overall gain, a gentle low-pass that takes
// the edge off the square waves, a DC blocker, and a soft limiter whose
// output never reaches full scale (loud peaks bend instead of clipping).
#include "tools/soundgen/Buffer.h"

namespace snd {

struct MasterSettings {
  double gain = 1.0;
  double lowpassHz = 12000;  ///< 0 = no low-pass
};

/// Highest absolute value the limiter can output.
constexpr double kLimiterCeiling = 0.97;

/// Soft limiting of one sample: unchanged below the knee, bent towards the
/// ceiling above it.
double softLimit(double x);

/// Runs the whole chain over `samples` in place, first sample to last.
void applyMaster(Buffer& samples, const MasterSettings& settings);

/// Linear fade of the last `seconds` (so a clip never ends on a click).
void fadeOutEnd(Buffer& samples, double seconds);

}  // namespace snd
