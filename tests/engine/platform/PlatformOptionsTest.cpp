// Command-line options and the simulated safe area.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/PlatformOptions.h"
#include "engine/platform/SafeArea.h"
#include "engine/platform/SoftwareWindow.h"

namespace {

// Feeds made-up command lines to the option parser, and tables of inputs to the functions that
// classify OpenGL driver names and compute the safe area, then compares the results. The helper
// takes its list by value and puts a program name in front, because the parser expects the usual
// argv layout and that first entry must not turn up among the leftover arguments. The
// parameterised tests run once per table row, so a new case needs only a new row.
eng::PlatformOptions parse(std::vector<const char*> args) {
  args.insert(args.begin(), "game");
  return eng::PlatformOptions::fromArgs(static_cast<int>(args.size()), args.data());
}

TEST(PlatformOptions, ReadsModesAndKeepsTheRest) {
  const auto windowed = parse({});
  EXPECT_FALSE(windowed.headless);
  EXPECT_FALSE(windowed.offscreen());
  EXPECT_EQ(windowed.width, 1216);
  EXPECT_EQ(windowed.height, 704);
  EXPECT_EQ(windowed.frames, -1);

  // The parser does not reject "--level 3": both words end up in rest, in their original order,
  // while the options it knows and their values are left out.
  const auto shot = parse({"--screenshot", "out.png", "--level", "3", "--size", "640x360"});
  EXPECT_TRUE(shot.offscreen());
  EXPECT_EQ(shot.screenshotPath, "out.png");
  EXPECT_EQ(shot.frames, 1);  // a screenshot needs at least one frame
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 360);
  EXPECT_EQ(shot.rest, (std::vector<std::string>{"--level", "3"}));

  // Adding --window turns off the offscreen mode that --screenshot alone selects, and an explicit
  // --frames 30 replaces the single frame a screenshot otherwise gets.
  const auto fromWindow = parse({"--window", "--screenshot", "w.png", "--frames", "30"});
  EXPECT_FALSE(fromWindow.offscreen());
  EXPECT_EQ(fromWindow.frames, 30);
  EXPECT_TRUE(parse({"--headless"}).headless);
  EXPECT_EQ(windowed.drawing, eng::PlatformOptions::Drawing::Auto);
  EXPECT_EQ(parse({"--draw", "software"}).drawing, eng::PlatformOptions::Drawing::Software);
  EXPECT_EQ(parse({"--draw", "gpu"}).drawing, eng::PlatformOptions::Drawing::Gpu);
  EXPECT_EQ(parse({"--draw", "fast"}).drawing, eng::PlatformOptions::Drawing::Auto);  // warned about, left as it is
}

struct DriverCase {
  const char* glRenderer;
  bool software;
};

class DriverName : public ::testing::TestWithParam<DriverCase> {};

// Where OpenGL itself draws on the CPU the window draws with our rasteriser.
TEST_P(DriverName, IsASoftwareRasteriserOnlyForTheCpuDrivers) {
  EXPECT_EQ(eng::isSoftwareOpenGlName(GetParam().glRenderer), GetParam().software) << GetParam().glRenderer;
}

// The LLVM version appears in both the llvmpipe row (true) and the radeonsi row (false), and Mesa
// is likewise on both sides, so neither word alone can decide the answer.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverName,
    ::testing::Values(DriverCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, DriverCase{"softpipe", true},
                      DriverCase{"Mesa X11 Software Rasterizer", true}, DriverCase{"GDI Generic", true},
                      DriverCase{"Apple Software Renderer", true},
                      DriverCase{"Google SwiftShader", true},
                      DriverCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      DriverCase{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                      DriverCase{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, DriverCase{"Mali-G78", false},
                      DriverCase{"", false}));

struct SafeCase {
  const char* insets;
  eng::Rect expected;
};

class SafeArea : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeArea, InsetsTheScreen) {
  EXPECT_EQ(eng::safeAreaFor({1000, 500}, GetParam().insets), GetParam().expected);
}

// Insets run left, top, right, bottom. On 1000x500, "40,0,40,20" leaves 1000 - 40 - 40 = 920 by
// 500 - 20 = 480. Values below one act as fractions of the side: 0.05 of 1000 moves the left edge
// by 50, and 0.1 of 500 takes 50 off the height. In "-5,10" the negative inset counts as zero, as
// do the two left out.
INSTANTIATE_TEST_SUITE_P(Cases, SafeArea,
                         ::testing::Values(SafeCase{"", {0, 0, 1000, 500}},
                                           SafeCase{"40,0,40,20", {40, 0, 920, 480}},
                                           SafeCase{"0.05,0,0,0.1", {50, 0, 950, 450}},
                                           SafeCase{"600,0,600,0", {0, 0, 1000, 500}},  // nonsense: whole screen
                                           SafeCase{"-5,10", {0, 10, 1000, 490}}));

}  // namespace
