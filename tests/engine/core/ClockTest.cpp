// One clock: game time and physics time stay within one step of each other
// through hitches and fast time scales, and the step fraction says where
// between two steps a frame falls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

using eng::Time;

struct ClockCase {
  const char* name;
  float timeScale;
  std::vector<float> frames;  ///< real seconds of each frame
  double gameSeconds;         ///< game time expected at the end
};

class Clock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Clock, GameTimeAndPhysicsTimeStayInStep) {
  const ClockCase& c = GetParam();
  eng::Engine engine;
  engine.setTimeScale(c.timeScale);
  for (float dt : c.frames) {
    engine.frame(dt);
    const Time& t = engine.time();
    const double ahead = t.time - t.fixedTime;
    EXPECT_GT(ahead, -1e-5) << "physics ran ahead of game time";
    EXPECT_LT(ahead, Time::kFixedDeltaTime) << "physics fell behind game time";
    EXPECT_NEAR(t.fixedStepAlpha, ahead / Time::kFixedDeltaTime, 1e-3);
  }
  EXPECT_NEAR(engine.time().time, c.gameSeconds, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Clock,
    ::testing::Values(
        ClockCase{"steady60", 1, std::vector<float>(120, 1.f / 60), 2.0},
        // Every hitch is cut to a quarter second, and all of it is simulated.
        ClockCase{"fourHitches", 1, {1.f / 60, 1.f, 1.f / 60, 0.9f, 0.5f, 1.f / 60, 2.f}, 3 * (1.f / 60) + 4 * 0.25},
        ClockCase{"hitchAfterOddFrames", 1, {0.013f, 0.007f, 0.019f, 0.3f, 0.011f}, 0.013 + 0.007 + 0.019 + 0.25 + 0.011},
        // A fast time scale is cut the same way.
        ClockCase{"fastScale", 4, {0.1f, 0.1f, 0.05f}, 0.25 + 0.25 + 0.2},
        ClockCase{"halfScale", 0.5f, std::vector<float>(60, 1.f / 60), 0.5}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Clock, ALongFrameRunsAsManyStepsAsItsCutLength) {
  eng::Engine engine;
  engine.frame(0.0199f);  // just short of a step: none yet
  EXPECT_EQ(engine.time().fixedTime, 0);
  engine.frame(5.f);  // cut to 0.25 s, plus what was left over
  const int steps = static_cast<int>(engine.time().fixedTime / Time::kFixedDeltaTime + 0.5);
  EXPECT_EQ(steps, 13);
  EXPECT_LE(steps, Time::kMaxStepsPerFrame);
}

}  // namespace
