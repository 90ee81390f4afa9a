/*
 * Measures a clip's level and strongest pitch and prints both as a text table. describeClip cuts
 * the clip into steps, takes peak and RMS of each, and runs a windowed FFT from the same position
 * to find the loudest frequency, which is then named as a note.
 */
#include "tools/soundgen/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <cstdio>
#include <vector>

namespace snd {
namespace {

// Must stay a power of two for the radix-2 fft(). At 44100 Hz one bin spans about 10.8 Hz, which
// limits the pitch resolution.
constexpr std::size_t kFftSize = 4096;

void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Reorders the input by bit-reversed index, as the in-place passes below require; with n = 8,
  // index 1 swaps with 4. The i < j test keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Each pass joins pairs of half-length transforms into one of length len, until len reaches n.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double ang = -2 * std::numbers::pi / double(len);
    const std::complex<double> w(std::cos(ang), std::sin(ang));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wn(1);
      for (std::size_t k = 0; k < len / 2; ++k, wn *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

std::string noteName(double hz) {
  if (hz <= 0) return "-";
  static const char* kNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // MIDI numbering with A4 = 69: 440 Hz gives 69, whose remainder 9 is "A" and whose octave is 69
  // / 12 - 1 = 4.
  const int n = int(std::lround(69 + 12 * std::log2(hz / 440.0)));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%s%d", kNames[((n % 12) + 12) % 12], n / 12 - 1);
  return buf;
}

}  // namespace

ClipLevels measureLevels(const Buffer& samples) {
  ClipLevels l;
  double sum = 0;
  for (float s : samples) {
    l.peak = std::max(l.peak, double(std::abs(s)));
    sum += double(s) * s;
  }
  l.rms = samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
  return l;
}

double dominantHz(const Buffer& samples, std::size_t start, std::size_t window) {
  // Anything past the window or the clip's end stays zero, padding the transform to its full size.
  window = std::min(window, kFftSize);
  std::vector<std::complex<double>> a(kFftSize);
  for (std::size_t i = 0; i < window && start + i < samples.size(); ++i)
    a[i] = samples[start + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(window)));
  fft(a);
  std::size_t best = 0;
  // Starting floor for the search: if no bin exceeds it, best stays 0 and the result is 0 Hz.
  double bestMag = 1e-4;
  // Skips the two lowest bins, where a constant offset would show up, and the upper half, which
  // mirrors the lower for real input.
  for (std::size_t k = 2; k < kFftSize / 2; ++k)
    if (std::abs(a[k]) > bestMag) { bestMag = std::abs(a[k]); best = k; }
  return best == 0 ? 0 : double(best) * kSampleRate / double(kFftSize);
}

std::string describeClip(const Buffer& samples, double every, double until) {
  const ClipLevels all = measureLevels(samples);
  char line[160];
  std::snprintf(line, sizeof line, "length %.3f s  peak %.3f  rms %.3f\n", double(samples.size()) / kSampleRate, all.peak, all.rms);
  std::string out = line;
  // At least one sample, or the loop below would never advance.
  const std::size_t step = std::max<std::size_t>(1, toSamples(every));
  const std::size_t end = std::min(samples.size(), toSamples(until));
  for (std::size_t at = 0; at < end; at += step) {
    const std::size_t n = std::min(step, samples.size() - at);
    const ClipLevels l = measureLevels(Buffer(samples.begin() + std::ptrdiff_t(at), samples.begin() + std::ptrdiff_t(at + n)));
    // Short rows still analyse 2048 samples for usable pitch resolution, so the pitch may come
    // partly from the following rows.
    const double hz = dominantHz(samples, at, std::min<std::size_t>(std::max<std::size_t>(n, 2048), kFftSize));
    // The floor avoids taking the logarithm of zero. The bar shows one mark per 2 dB above -48, so
    // -20 dB draws 14.
    const double db = l.rms > 1e-6 ? 20 * std::log10(l.rms) : -120;
    std::snprintf(line, sizeof line, "%7.3f  %6.1f dB  %7.1f Hz  %-4s %s\n", double(at) / kSampleRate, db, hz, noteName(hz).c_str(),
                  std::string(std::size_t(std::max(0.0, (db + 48) / 2)), '#').c_str());
    out += line;
  }
  return out;
}

}  // namespace snd
