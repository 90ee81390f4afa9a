#pragma once
// The one seedable source of random numbers, so a run repeats exactly.
// A small xoshiro128** generator: the same seed gives the same numbers on
// every platform and compiler (unlike the standard distributions).
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { setSeed(seed); }
  void setSeed(std::uint64_t seed);
  std::uint32_t next();
  /// Uniform in [0, 1].
  float value();
  /// Integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive);
  /// Float in [min, max].
  float range(float min, float max);

 private:
  std::uint32_t s_[4]{};
};

}  // namespace eng
