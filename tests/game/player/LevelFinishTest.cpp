// The end of a level: the pole slide and castle walk, the rating in stars,
// what is stored, and the score count-up on the level-finish screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextRenderer.h"
#include "tests/game/GameSceneParts.h"

namespace {

using test::GameSceneParts;

// Builds the name under which a level's own value is stored, so a check reads the same entry that
// LevelFinished writes for that level.
std::string key(std::string_view prefix, int level) { return StaticStrings::LevelKey(prefix, level); }

// A world with a level's scene parts and a spawned player, ready for LevelFinished or a flag
// touch. Members initialise in declaration order, not in the order of the initialiser list: w must
// stay first because scene is built on it, and p last because w.player() is called after the scene
// exists.
struct Finish {
  explicit Finish(int level = 1) : scene(w, level), p(w.player()) {}
  /// Runs the count-up to its end; returns the real seconds it took.
  float countUp() {
    const double start = w.engine.time().realtimeSinceStartup;
    // HighscoreText appearing marks the end of the count-up. The result of runUntil is dropped, so
    // a count-up that never ends shows only in the time returned or in the texts a test reads
    // afterwards.
    w.runner.runUntil([&] { return scene.shown(scene.menus->HighscoreText); }, 600);
    return static_cast<float>(w.engine.time().realtimeSinceStartup - start);
  }
  TestWorld w;
  GameSceneParts scene;
  PlayerController& p;
};

// Two stars start at 60% of maxScore and three at 75%, both inclusive: of 6700 that is 4020 and
// 5025, so 5020 still rates two.
struct StarsCase {
  int score, maxScore, stars;
};

class Stars : public ::testing::TestWithParam<StarsCase> {};

TEST_P(Stars, RateTheScoreAgainstTheLevelsReachableScore) {
  const StarsCase c = GetParam();
  Finish f;
  GameManager& gm = GameManager::Instance();
  gm.score = c.score;
  gm.maxScore = c.maxScore;
  f.p.LevelFinished(false);
  // The default of -1 tells a value that was never stored from a real one.
  EXPECT_EQ(Prefs::GetInt(key(StaticStrings::PrefsStars, 1), -1), c.stars);
  EXPECT_EQ(Prefs::GetInt(key(StaticStrings::PrefsPoints, 1), -1), c.score);
  // The count-up ends on the stored rating, whatever the size of its last
  // step (the first star is the level itself and is never lit here).
  f.countUp();
  const auto lit = f.scene.litStars();
  EXPECT_EQ(lit[1], c.stars >= 2);
  EXPECT_EQ(lit[2], c.stars >= 3);
}

// 4010 of 6700 is one star: two need 4020, and the count-up's steps of 100 pass 4020 on the way to 4010.
INSTANTIATE_TEST_SUITE_P(Thresholds, Stars,
                         ::testing::Values(StarsCase{600, 1000, 2}, StarsCase{599, 1000, 1}, StarsCase{750, 1000, 3},
                                           StarsCase{749, 1000, 2}, StarsCase{3000, 5000, 2},
                                           StarsCase{3750, 5000, 3}, StarsCase{2999, 5000, 1},
                                           StarsCase{4010, 6700, 1}, StarsCase{4020, 6700, 2},
                                           StarsCase{5020, 6700, 2}, StarsCase{5025, 6700, 3}));

// The stored best of 5000 points and 3 stars beats this run's 3000 of 5000, which is exactly 60%
// and rates two stars, so overwriting either value would be noticed.
TEST(LevelFinished, ALowerReplayKeepsTheBestButStoresTheRestAndUnlocks) {
  Finish f;
  GameManager& gm = GameManager::Instance();
  Prefs::SetInt(key(StaticStrings::PrefsPoints, 1), 5000);
  Prefs::SetInt(key(StaticStrings::PrefsStars, 1), 3);
  // Set beforehand so that the check below proves LevelFinished clears it.
  gm.checkpointReached = true;
  gm.score = 3000;
  gm.maxScore = 5000;
  gm.coins = 33;
  f.p.lifes = 2;
  f.p.LevelFinished(false);
  EXPECT_FALSE(gm.checkpointReached);
  EXPECT_TRUE(f.scene.shown(f.scene.menus->LevelFinishGUI));
  EXPECT_EQ(Prefs::GetInt(key(StaticStrings::PrefsPoints, 1)), 5000);
  EXPECT_EQ(Prefs::GetInt(key(StaticStrings::PrefsStars, 1)), 3);
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 33);
  // The state is stored as the lifes, a semicolon and the level just finished.
  EXPECT_EQ(Prefs::GetString(StaticStrings::PrefsPlayerState), "2;1");
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsMaxUnlockedLvl), 2);
  EXPECT_EQ(Prefs::GetInt(key(StaticStrings::PrefsUnlockedLevels, 2)), 1);
  f.countUp();
  EXPECT_EQ(f.scene.textOf(f.scene.menus->HighscoreText), "5000") << "the best score, not a new one";
  EXPECT_EQ(f.scene.textOf(f.scene.menus->ScoreLevelFinishText), "3000");
}

// storedMax is the highest unlocked level before the finish, maxAfter the one expected after it.
struct UnlockCase {
  int level, storedMax, maxAfter;
};

class Unlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(Unlock, NextLevelUnlockedButTheHighestNeverPastTheLast) {
  const UnlockCase c = GetParam();
  Finish f(c.level);
  Prefs::SetInt(StaticStrings::PrefsMaxUnlockedLvl, c.storedMax);
  GameManager::Instance().score = 900;
  f.p.LevelFinished(false);
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsMaxUnlockedLvl), c.maxAfter);
  // The next level's own entry is written apart from the maximum: finishing level 80 sets the one
  // for 81 while the maximum stays where it was.
  EXPECT_EQ(Prefs::GetInt(key(StaticStrings::PrefsUnlockedLevels, c.level + 1)), 1);
  EXPECT_EQ(Prefs::GetString(StaticStrings::PrefsPlayerState), "1;" + std::to_string(c.level));
}

// The maximum rises by one only when the finished level equals it and is below 80: 5 with 5 stored
// gives 6, but 5 with 12 stored leaves 12, and 80 stays 80.
INSTANTIATE_TEST_SUITE_P(Table, Unlock,
                         ::testing::Values(UnlockCase{79, 79, 80}, UnlockCase{80, 80, 80}, UnlockCase{80, 12, 12},
                                           UnlockCase{5, 12, 12}, UnlockCase{5, 5, 6}));

TEST(CountUp, StepsOfAFortiethLightingStarsAsThresholdsPassOnRealTime) {
  Finish f;
  GameManager& gm = GameManager::Instance();
  gm.score = 4000;
  gm.maxScore = 5000;  // stars at 3000 and 3750
  f.p.LevelFinished(false);
  EXPECT_EQ(f.w.engine.time().timeScale, 0) << "the screen stops game time";
  const double start = f.w.engine.time().realtimeSinceStartup;
  std::vector<int> shown;
  while (!f.scene.shown(f.scene.menus->HighscoreText) && shown.size() < 1000) {
    f.w.frames(1);
    const std::string text = f.scene.textOf(f.scene.menus->ScoreLevelFinishText);
    // Only text made wholly of digits goes to std::stoi, which throws on text with no number.
    const bool number = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const int value = number ? std::stoi(text) : 0;
    // A value stays on screen for several frames, so repeats are skipped and shown holds each step
    // once.
    if (value == 0 || (!shown.empty() && value == shown.back())) continue;
    shown.push_back(value);
    const auto lit = f.scene.litStars();
    EXPECT_FALSE(lit[0]) << value;
    // The last value is left out here; the stars that stay lit at the end are checked after the
    // loop.
    if (value < 4000) {
      EXPECT_EQ(lit[1], value >= 3000) << value;
      EXPECT_EQ(lit[2], value >= 3750) << value;
    }
  }
  const double seconds = f.w.engine.time().realtimeSinceStartup - start;
  std::vector<int> expected;
  for (int v = 100; v <= 4000; v += 100) expected.push_back(v);
  EXPECT_EQ(shown, expected);
  // 4000 in steps of 100 is 40 steps, at 0.05 s each about 2 s. It is measured in real time
  // because game time stands still on this screen.
  EXPECT_NEAR(seconds, 40 * 0.05, 0.15);
  EXPECT_EQ(f.scene.litStars(), (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(f.scene.textOf(f.scene.menus->HighscoreText), StaticStrings::newHighscoreText);
  EXPECT_TRUE(f.scene.menus->LevelFinishGUI->find("NextLevelButton")->getComponent<eng::Button>()->interactable);
}

// A fortieth of 1, 7 or 39 is less than one point, so a step rounded down to 0 would never reach
// the score. 41 does not divide evenly by forty, and the text must still end on exactly 41.
class TinyScore : public ::testing::TestWithParam<int> {};

TEST_P(TinyScore, CountUpStillEnds) {
  Finish f;
  GameManager::Instance().score = GetParam();
  GameManager::Instance().maxScore = 5000;
  f.p.LevelFinished(false);
  EXPECT_LT(f.countUp(), 2.5f);
  EXPECT_EQ(f.scene.textOf(f.scene.menus->ScoreLevelFinishText), std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(BelowForty, TinyScore, ::testing::Values(1, 7, 39, 40, 41));

// With one life the player hangs 0.75 left of the flag's x, with two or three 1 left of it.
struct PoleCase {
  int lifes;
  float playerY;
  float dx, y;  // where the player is put relative to the flag's x
};

class OnThePole : public ::testing::TestWithParam<PoleCase> {};

TEST_P(OnThePole, ThePlayerIsPutOnThePoleBySizeNoHigherThanItsTop) {
  const PoleCase c = GetParam();
  Finish f;
  f.p.lifes = c.lifes;
  f.p.gameObject().setPosition({10, c.playerY, 0});
  eng::GameObject& flag = test::trigger(f.w.engine, "FinishFlag", {10.5f, -4, 0});
  // Called directly, with no frame run, so the position read next is the one the touch itself set.
  f.p.TriggerEnter2D(flag);
  EXPECT_FLOAT_EQ(f.p.gameObject().position().x, 10.5f + c.dx);
  EXPECT_FLOAT_EQ(f.p.gameObject().position().y, c.y);
  EXPECT_TRUE(f.p.rigid->isKinematic());
}

// The flag is at y -4 and the cap at 3.25, which is 7.25 above it: a player at -2 keeps his
// height, one at 9 is brought down to 3.25.
INSTANTIATE_TEST_SUITE_P(Table, OnThePole,
                         ::testing::Values(PoleCase{1, -2, -0.75f, -2}, PoleCase{2, -2, -1, -2},
                                           PoleCase{1, 9, -0.75f, 3.25f}, PoleCase{3, 9, -1, 3.25f}));

TEST(LevelFinish, TheFlagBonusTextRisesThenFades) {
  Finish f;
  eng::GameObject& label = f.w.engine.createObject("FinishScoreText");
  auto& text = label.addComponent<eng::TextRenderer>();
  label.setPosition({3, 0, 0});
  const float y = f.p.gameObject().position().y;
  // The bonus depends on the player's height above a point 7 below the flag's position. Here the
  // flag is at y - 2, that point at y - 9 and the height 9, which gives 2500.
  f.p.TriggerEnter2D(test::trigger(f.w.engine, "FinishFlag", {5.5f, y + 7 - 9, 0}));
  EXPECT_EQ(text.text, "2500");
  EXPECT_FLOAT_EQ(label.position().x, 3);
  EXPECT_FLOAT_EQ(label.position().y, y + 3);
  // After just over a second the label has risen from 3 to 7 above the player's height and is
  // still mostly opaque; 0.3 s later its alpha is 0 while its red is unchanged.
  f.w.runner.runSeconds(1.05f);
  EXPECT_NEAR(label.position().y, y + 7, 1e-3f);
  EXPECT_GT(text.color().a, 0.8f);
  f.w.runner.runSeconds(0.3f);
  EXPECT_EQ(text.color().a, 0);
  EXPECT_EQ(text.color().r, 1);
}

TEST(LevelFinish, FlagPoleSlideCastleWalkAndFadeThenTheScoring) {
  Finish f;
  GameManager& gm = GameManager::Instance();
  eng::GameObject& text = f.w.engine.createObject("FinishScoreText");
  text.addComponent<eng::TextRenderer>();
  eng::GameObject& waving = f.w.engine.createObject("WavingFlag");
  waving.setPosition({30, 2, 0});
  gm.score = 1000;
  gm.maxScore = 3000;
  // The timer has to be running before the touch, or finding it unchanged at the end would prove
  // nothing.
  f.p.startTimer();
  f.w.frames(2);
  const eng::Vec3 at = f.p.gameObject().position();
  const float flagX = at.x + 0.3f;
  // Unlike the tests that call TriggerEnter2D themselves, this one lets the running world report
  // the touch.
  test::trigger(f.w.engine, "FinishFlag", {flagX, at.y + 7 - 3, 0}, {1, 10});  // touched low: 500
  ASSERT_TRUE(f.w.runner.runUntil([&] { return f.p.levelFinished; }, 4));
  const int time = f.p.time;
  EXPECT_TRUE(f.p.isProtected);
  EXPECT_TRUE(f.p.isEnteringBonus);
  EXPECT_FALSE(f.p.coll->enabled());
  EXPECT_FALSE(f.scene.shown(f.scene.menus->MainGUI));
  EXPECT_EQ(gm.score, 1500);

  // Game time serves here because the wait ends when the finish screen, which stops that clock,
  // appears.
  const double start = f.w.engine.time().time;
  ASSERT_TRUE(f.w.runner.runUntil([&] { return f.scene.shown(f.scene.menus->LevelFinishGUI); }, 400));
  EXPECT_NEAR(f.w.engine.time().time - start, 1.017 + 2 + 1, 0.1);
  EXPECT_EQ(f.p.time, time) << "the timer stopped at the flag";
  EXPECT_NEAR(f.p.gameObject().position().x, flagX + 14.6f, 1e-3f);
  EXPECT_NEAR(waving.position().y, 2 - 8.75f, 1e-3f);
  EXPECT_EQ(Prefs::GetInt(key(StaticStrings::PrefsPoints, 1)), 1500);
  // The 500 from the flag makes 1500 of 3000, which is 50% and short of the 60% for a second star.
  EXPECT_EQ(Prefs::GetInt(key(StaticStrings::PrefsStars, 1)), 1);
}

}  // namespace
