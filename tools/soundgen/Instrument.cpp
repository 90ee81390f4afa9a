/*
 * Computes a note's loudness over time and its length. Both rest on the same clamped release time,
 * so the level has reached zero when an uncut tone ends.
 */
#include "tools/soundgen/Instrument.h"

#include <algorithm>

namespace snd {

double Envelope::attackTime() const { return std::max(attack, 0.001); }
double Envelope::releaseTime() const { return std::max(release, 0.001); }

double Envelope::level(double t, double gate) const {
  auto held = [&](double u) {
    const double a = attackTime();
    if (u < a) return u / a;
    // With zero decay this branch is never entered, which avoids dividing by zero.
    if (u < a + decay) return 1.0 + (sustain - 1.0) * (u - a) / decay;
    return sustain;
  };
  if (t < 0) return 0;
  if (t < gate) return held(t);
  const double r = releaseTime();
  const double after = t - gate;
  // Release falls from the level reached when the gate ended, so a note let go halfway through its
  // attack fades from 0.5.
  return after >= r ? 0.0 : held(gate) * (1.0 - after / r);
}

double toneDuration(const Instrument& ins, const Tone& tone) {
  const double natural = tone.gate + ins.env.releaseTime();
  return tone.cutAfter > 0 ? std::min(natural, tone.cutAfter) : natural;
}

}  // namespace snd
