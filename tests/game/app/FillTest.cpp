// What a frame of the game fills, in screens of pixels (1280x720): the run
// report gives the last frame's figure, and no frame a player sees fills
// more than 2.5 screens: not the screens a level opens on, not a screen or
// dialog over a level or the title menu, not a view of the camera led
// across a whole shipped level.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/app/FillSurvey.h"
#include "game/app/GameApp.h"
#include "game/app/GameScenes.h"
#include "game/app/StartupScene.h"
#include "game/core/GameManager.h"
#include "game/level/GameAssets.h"
#include "tests/game/GameData.h"
#include "tests/game/TestWorld.h"

namespace {

constexpr double kMostScreensPerFrame = 2.5;

std::string temp(const std::string& name) { return testing::TempDir() + "/wob-fill-" + name; }

TEST(Overdraw, AHeadlessRunReportsTheLastFrameAsAWindowWouldFillIt) {
  const std::string store = temp("report.db"), report = temp("report.json"), input = temp("input.txt");
  std::remove(store.c_str());
  std::ofstream(input) << "100 press Right\n";
  eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
  GameManager::ResetForTests();
  ASSERT_EQ(RunGame({"--headless", "--level", "1", "--frames", "200", "--input", input, "--store", store, "--report",
                     report},
                    "wobbleton"),
            0);
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  const auto r = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_TRUE(r.contains("overdraw"));
  // The level's view covers the window at least once; the goal bounds it.
  EXPECT_GT(r["overdraw"].get<double>(), 0.9);
  EXPECT_LE(r["overdraw"].get<double>(), kMostScreensPerFrame);
}

class LevelFill : public ::testing::TestWithParam<int>, protected GameData {};

// Every shipped level, worlds 1 to 4 and their castles: every frame of
// the screens it opens on (the start-up overlay fading it in, its loading
// and get-ready screens), each screen and dialog a player can bring up
// over it, and the views from its start to its end.
TEST_P(LevelFill, NoFrameOfItsOpeningNoScreenOverItAndNoViewFillsMoreThanTheBound) {
  TestWorld world;
  GameManager::Instance().CurrentLevel = GetParam();
  RegisterGameScenes(world.engine, {});
  BuildSceneFader(world.engine);
  world.engine.loadScene("GameScene");
  const ScreenFill opening = SurveyOpeningFill(world.engine);
  EXPECT_GT(opening.frames, 60) << "the get-ready screen shows for more than a second";
  EXPECT_LE(opening.worst, kMostScreensPerFrame) << "at frame " << opening.worstFrame << " of the opening";

  world.press(eng::Key::Right);  // answers the walking hint of the first level
  world.runner.run(2);
  world.release(eng::Key::Right);
  world.runner.run(1);
  const std::vector<ScreenFill> screens = SurveyScreenFill(world.engine, 20);
  EXPECT_GE(screens.size(), 12u);
  for (const ScreenFill& sf : screens)
    EXPECT_LE(sf.worst, kMostScreensPerFrame) << sf.screen << " at its frame " << sf.worstFrame;

  const FillSurvey s = SurveyLevelFill(world.engine, 1.f);
  EXPECT_TRUE(s.reachedEnd) << "the camera stopped at x " << s.worstX;
  EXPECT_GT(s.views, 10);
  EXPECT_GT(s.first, 0.9);
  EXPECT_LE(s.worst, kMostScreensPerFrame) << "at camera x " << s.worstX;
}

class MenuFill : public ::testing::Test, protected GameData {};

TEST_F(MenuFill, NoFrameOfItsFadeInAndNoPanelOfTheTitleMenuFillsMoreThanTheBound) {
  TestWorld world;
  RegisterGameScenes(world.engine, {});
  BuildSceneFader(world.engine);
  world.engine.loadScene("MenuScene");
  const ScreenFill opening = SurveyOpeningFill(world.engine);
  EXPECT_GT(opening.frames, 20) << "the menu fades in for half a second";
  EXPECT_LE(opening.worst, kMostScreensPerFrame) << "at frame " << opening.worstFrame << " of the fade";
  world.runner.run(60);
  const std::vector<ScreenFill> screens = SurveyScreenFill(world.engine, 20);
  EXPECT_GE(screens.size(), 8u);
  for (const ScreenFill& sf : screens) {
    EXPECT_GT(sf.worst, 0.9) << sf.screen;
    EXPECT_LE(sf.worst, kMostScreensPerFrame) << sf.screen << " at its frame " << sf.worstFrame;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelFill, ::testing::Range(1, 81));

}  // namespace
