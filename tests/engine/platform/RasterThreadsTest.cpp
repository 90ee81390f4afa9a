// The software rasteriser's thread count: by the display, and never over
// a count the user set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/RasterThreads.h"

namespace {

struct DisplayCase {
  int width, height, threads;
};

class RasterThreadsByDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(RasterThreadsByDisplay, OnePerFullHdScreenOfPixels) {
  EXPECT_EQ(eng::rasterThreadsFor(GetParam().width, GetParam().height), GetParam().threads);
}

INSTANTIATE_TEST_SUITE_P(Displays, RasterThreadsByDisplay,
                         ::testing::Values(DisplayCase{0, 0, 1},           // no display known
                                           DisplayCase{1280, 720, 1},      // the measured window's screen
                                           DisplayCase{1920, 1080, 1},
                                           DisplayCase{1920, 1200, 2},     // a little more than one
                                           DisplayCase{2560, 1440, 2},
                                           DisplayCase{3840, 2160, 4},
                                           DisplayCase{7680, 4320, 8}));   // sixteen screens, held to eight

// Keeps the variable as the test found it.
class RasterThreadsEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("LP_NUM_THREADS")) kept_ = v;
    unsetenv("LP_NUM_THREADS");
  }
  void TearDown() override {
    if (kept_) setenv("LP_NUM_THREADS", kept_->c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
  }
  static std::optional<std::string> now() {
    const char* v = std::getenv("LP_NUM_THREADS");
    return v ? std::optional<std::string>(v) : std::nullopt;
  }

 private:
  std::optional<std::string> kept_;
};

TEST_F(RasterThreadsEnvironment, SetsTheCountWhereTheUserSetNone) {
  EXPECT_TRUE(eng::applyRasterThreads(2));
  EXPECT_EQ(now(), "2");
}

TEST_F(RasterThreadsEnvironment, TheUsersOwnCountWins) {
  setenv("LP_NUM_THREADS", "6", 1);
  EXPECT_FALSE(eng::applyRasterThreads(1));
  EXPECT_EQ(now(), "6");
  setenv("LP_NUM_THREADS", "", 1);  // set, even if empty: still the user's
  EXPECT_FALSE(eng::applyRasterThreads(1));
  EXPECT_EQ(now(), "");
}

TEST_F(RasterThreadsEnvironment, NoCountLeavesTheDriverItsOwn) {
  EXPECT_FALSE(eng::applyRasterThreads(0));
  EXPECT_EQ(now(), std::nullopt);
}

}  // namespace
