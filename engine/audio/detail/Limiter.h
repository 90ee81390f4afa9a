#pragma once
// Limiter: keeps the mixer's sum inside the 16-bit range without clipping.
//
// Many effects at once over loud music add up past full scale. Clamping
// each sample flattens the tops of the waves, which is heard as a crackle.
// The limiter instead turns the whole sum down a little, smoothly, just
// before a peak arrives and back up after it:
//  - Below the ceiling nothing changes, sample for sample: ordinary play
//    is never turned down and never pumps.
//  - Each sample that would pass the ceiling asks for the gain that brings
//    it to the ceiling. The output runs `kLookahead` samples late, so the
//    gain can glide down to that value over those samples (a straight ramp)
//    and meets the peak exactly: no sample passes the ceiling.
//  - After the last loud sample the gain holds for `kHoldSamples` (so the
//    gaps between the crests of a loud low note do not let it rise and fall
//    with the wave) and then rises back to 1 along an exponential curve
//    with a time constant of `kReleaseSeconds` (about a quarter of a second
//    from half gain).
// It works on whole numbers of samples with no clock or randomness, so the
// same input gives the same output however it is cut into buffers.
#include <array>
#include <cstdint>

namespace eng::detail {

class Limiter {
 public:
  static constexpr int kSampleRate = 44100;
  /// The loudest sample the limiter lets out, about 0.9 dB below full scale.
  static constexpr float kCeiling = 29500.f;
  /// Delay of the output and length of the gain's glide down: about 2.9 ms.
  static constexpr int kLookahead = 128;
  /// How long the gain stays down after the last loud sample: about 20 ms.
  static constexpr int kHoldSamples = 882;
  static constexpr float kReleaseSeconds = 0.12f;
  static constexpr float kReleaseAim = 1.1f;  // the release curve's asymptote

  Limiter();

  /// Takes `count` summed samples and writes `count` limited samples,
  /// `kLookahead` samples behind the input (the first ones are silence).
  void process(const float* in, std::int16_t* out, int count);
  /// The gain applied to the last sample written (1 when nothing is limited).
  float gain() const { return gain_; }

 private:
  static constexpr int kRing = kLookahead + 1;
  std::array<float, kRing> samples_{};
  std::array<float, kRing> wanted_{};  // per sample: the gain it asks for
  int head_ = 0;        // where the next input goes; the oldest sample is here too
  int loudInRing_ = 0;  // samples in the ring that ask for less than 1
  float gain_ = 1;
  int hold_ = 0;
  float release_;
};

}  // namespace eng::detail
