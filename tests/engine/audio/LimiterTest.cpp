// The limiter on the mixer's output, called directly: a sum that fits
// passes untouched, one that does not is turned down smoothly, never cut.
#include "engine/audio/detail/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using eng::detail::Limiter;

constexpr float kPi = 3.14159265f;
constexpr int kRate = Limiter::kSampleRate;

std::vector<float> signal(int count, const std::function<float(int)>& at) {
  std::vector<float> s(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) s[static_cast<std::size_t>(i)] = at(i);
  return s;
}

float sine(int i, float hz, float amplitude) { return amplitude * std::sin(2 * kPi * hz * static_cast<float>(i) / kRate); }

// One sample at a time, so the gain of every output sample can be read.
struct Limited {
  std::vector<std::int16_t> out;
  std::vector<float> gains;
};
Limited limitSampleBySample(const std::vector<float>& in) {
  Limiter limiter;
  Limited r;
  r.out.resize(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    limiter.process(&in[i], &r.out[i], 1);
    r.gains.push_back(limiter.gain());
  }
  return r;
}

TEST(Limiter, ASumThatFitsComesOutSampleForSampleOnlyLater) {
  // Music and two effects well under full scale: what ordinary play sounds like.
  const auto in = signal(kRate, [](int i) { return sine(i, 110, 14000) + sine(i, 660, 6000) + sine(i, 1500, 5000); });
  const Limited r = limitSampleBySample(in);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const std::int16_t expected =
        i < Limiter::kLookahead ? 0 : static_cast<std::int16_t>(std::lround(in[i - Limiter::kLookahead]));
    ASSERT_EQ(r.out[i], expected) << "sample " << i;
    ASSERT_EQ(r.gains[i], 1.f);
  }
}

struct Loud {
  const char* name;
  std::function<float(int)> at;  // over the first half second, quiet music after
};

class LimiterOnLoudSums : public ::testing::TestWithParam<Loud> {};

TEST_P(LimiterOnLoudSums, NothingPassesTheCeilingTheGainGlidesAndComesBack) {
  const int loudEnd = kRate / 2;
  const auto in = signal(kRate * 2, [&](int i) { return i < loudEnd ? GetParam().at(i) : sine(i, 220, 12000); });
  const Limited r = limitSampleBySample(in);

  int top = 0;
  float steepest = 0, lowest = 1;
  for (std::size_t i = 0; i < r.out.size(); ++i) {
    top = std::max(top, std::abs(int(r.out[i])));
    lowest = std::min(lowest, r.gains[i]);
    if (i > 0) steepest = std::max(steepest, std::fabs(r.gains[i] - r.gains[i - 1]));
  }
  EXPECT_LE(top, int(Limiter::kCeiling)) << "no sample passes the ceiling, so none is clipped";
  EXPECT_GE(top, int(Limiter::kCeiling) - 1) << "the loudest sample is brought to the ceiling, not below it";
  EXPECT_LT(lowest, 1.f);
  EXPECT_LE(steepest, 1.f / Limiter::kLookahead + 1e-6f) << "the gain glides, it never jumps";

  // Well after the loud part (its delay, the hold and five release times)
  // the quiet music comes out untouched again.
  const int back = loudEnd + Limiter::kLookahead + Limiter::kHoldSamples +
                   static_cast<int>(5 * Limiter::kReleaseSeconds * kRate) + kRate / 20;
  for (std::size_t i = static_cast<std::size_t>(back); i < r.out.size(); ++i) {
    ASSERT_EQ(r.gains[i], 1.f) << "sample " << i;
    ASSERT_EQ(r.out[i], std::lround(in[i - Limiter::kLookahead])) << "sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sums, LimiterOnLoudSums,
    ::testing::Values(
        Loud{"LoudMusicUnderManyEffects",
             [](int i) {
               // Boss music near full scale, with a burst of effects every 50 ms.
               const float effects = (i % 2205) < 900 ? sine(i, 880, 9000) + sine(i, 1320, 7000) : 0.f;
               return sine(i, 73, 28000) + effects;
             }},
        Loud{"LowNoteTwiceFullScale", [](int i) { return sine(i, 40, 65000); }},
        Loud{"SteadySumOverFullScale", [](int) { return 52000.f; }},
        Loud{"OneSampleSpike", [](int i) { return i == 1000 ? -200000.f : sine(i, 220, 12000); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Limiter, TheSameOutputHoweverTheInputIsCutIntoBuffers) {
  const auto in = signal(kRate, [](int i) { return sine(i, 55, 30000) + ((i / 3000) % 2 ? sine(i, 990, 20000) : 0.f); });
  std::vector<std::vector<std::int16_t>> outs;
  for (int buffer : {1, 7, 256, 1024, kRate}) {
    Limiter limiter;
    std::vector<std::int16_t> out(in.size());
    for (int at = 0; at < kRate; at += buffer) limiter.process(&in[std::size_t(at)], &out[std::size_t(at)], std::min(buffer, kRate - at));
    outs.push_back(out);
  }
  for (std::size_t k = 1; k < outs.size(); ++k) EXPECT_EQ(outs[k], outs[0]) << "cut " << k;
}

}  // namespace
