/*
 * Renders a note once as a dry buffer, then adds that buffer to the output at full level and
 * again, ever quieter, for each echo. A single time per sample, counted from the note's start,
 * drives pitch, duty and loudness. Mixing adds to what the output already holds, so notes may
 * overlap.
 */
#include "tools/soundgen/ToneRenderer.h"

#include <cmath>

#include "tools/soundgen/Oscillator.h"

namespace snd {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kEchoFloor = 0.001;  // echoes quieter than -60 dB are left out
constexpr double kCutFade = 0.002;    // seconds of fade before a cut note stops

/// Folds a swept duty back and forth between its limits.
double sweptDuty(double duty, double sweep, double t) {
  if (sweep == 0) return duty;
  constexpr double lo = 0.05, hi = 0.95, span = hi - lo;
  // The fold repeats every 1.8: duty 0.5 with sweep 1 at 0.6 s gives u = 1.05, which is past 0.9,
  // so the duty comes back down to 0.80.
  double u = std::fmod(duty - lo + sweep * t, 2 * span);
  // fmod keeps the sign of its input, so a downward sweep must be lifted into range.
  if (u < 0) u += 2 * span;
  return lo + (u <= span ? u : 2 * span - u);
}

int echoCount(const Instrument& ins) {
  if (ins.echoDelay <= 0 || ins.echoFeedback <= 0 || ins.echoFeedback >= 1) return 0;
  // Feedback 0.5 gives 9.97, hence 9 echoes; a tenth would have gain 0.00098, below the floor.
  return static_cast<int>(std::floor(std::log(kEchoFloor) / std::log(ins.echoFeedback)));
}

Buffer renderDry(const Instrument& ins, const Tone& tone) {
  const double length = toneDuration(ins, tone);
  // Without any pitch the buffer is empty, so the loop never reads pitch[0].
  Buffer dry(tone.pitch.empty() ? 0 : toSamples(length));
  Oscillator osc(ins.wave, ins.shortNoise, tone.seed);
  std::size_t seg = 0;
  double segStart = 0;
  std::vector<double> arpFactor;
  for (int semis : tone.arp) arpFactor.push_back(std::pow(2.0, semis / 12.0));
  for (std::size_t i = 0; i < dry.size(); ++i) {
    const double t = double(i) / kSampleRate;
    while (seg + 1 < tone.pitch.size() && t >= segStart + tone.pitch[seg].seconds) segStart += tone.pitch[seg++].seconds;
    const Glide& g = tone.pitch[seg];
    double hz = g.fromHz;
    // Glides by equal ratios in equal times: halfway from 220 to 440 Hz is about 311 Hz. The last
    // glide holds its end pitch.
    if (g.toHz != g.fromHz && g.seconds > 0)
      hz *= std::exp(std::log(g.toHz / g.fromHz) * std::min((t - segStart) / g.seconds, 1.0));
    if (!arpFactor.empty()) {
      const auto step = static_cast<std::size_t>(t * ins.arpRate);
      hz *= arpFactor[step % arpFactor.size()];
    }
    if (ins.vibratoDepth > 0 && t > ins.vibratoDelay)
      hz *= std::exp2(ins.vibratoDepth * std::sin(kTwoPi * ins.vibratoRate * (t - ins.vibratoDelay)) / 12.0);
    double amp = ins.env.level(t, tone.gate) * ins.volume * tone.level;
    if (tone.cutAfter > 0 && t > tone.cutAfter - kCutFade)
      amp *= std::max(0.0, (tone.cutAfter - t) / kCutFade);
    dry[i] = static_cast<float>(amp * osc.next(hz, sweptDuty(ins.duty, ins.dutySweep, t)));
  }
  return dry;
}

void addAt(const Buffer& src, double gain, std::size_t at, Buffer& out) {
  for (std::size_t i = 0; i < src.size() && at + i < out.size(); ++i)
    out[at + i] += static_cast<float>(src[i] * gain);
}

}  // namespace

void renderTone(const Instrument& ins, const Tone& tone, Buffer& out) {
  const Buffer dry = renderDry(ins, tone);
  addAt(dry, 1.0, toSamples(tone.start), out);
  double gain = 1.0;
  for (int k = 1; k <= echoCount(ins); ++k) {
    gain *= ins.echoFeedback;
    addAt(dry, gain, toSamples(tone.start + k * ins.echoDelay), out);
  }
}

// Shares echoCount with renderTone, so the two must agree: a 0.3 s tone with delay 0.1 and
// feedback 0.5 lasts 0.3 + 9 * 0.1 = 1.2 s.
double toneTail(const Instrument& ins, const Tone& tone) {
  return toneDuration(ins, tone) + echoCount(ins) * ins.echoDelay;
}

}  // namespace snd
