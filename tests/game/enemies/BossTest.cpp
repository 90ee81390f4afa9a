// Bosses: the fight stops the timer, a defeated boss finishes the level and
// unlocks the next world, the last one completes the game.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/enemies/EnemyBoss6.h"
#include "game/enemies/EnemyBossBase.h"
#include "tests/game/enemies/EnemyArena.h"

namespace {

using test::EnemyArena;

// The countdown is confirmed running before the boss exists, so the later false can only come from
// the three frames in which the boss wakes. Nothing harms the boss here, which separates waking
// from dying as the cause.
TEST(Boss, TheTimerStopsWhenTheBossWakesNotWhenItDies) {
  EnemyArena a(20);
  PlayerController& p = a.player(5);
  p.startTimer();
  a.w.frames(2);
  ASSERT_TRUE(p.isInvoking("CountDown"));
  EnemyControllerBase& boss = a.enemy("skeleton", 14, TestWorld::kGroundTop + 2, "1");
  a.w.frames(3);
  EXPECT_TRUE(boss.started);
  EXPECT_FALSE(p.isInvoking("CountDown"));
  EXPECT_EQ(a.scene().music->GetAudioClip(), a.scene().music->BossMusic);
}

// One row is the level played and the number whose unlock key must turn to 1. The numbers need not
// be neighbours: level 20 expects 21, while 30 and 40 both expect 41.
struct UnlockCase {
  int level;
  int unlocked;
};
class BossUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(BossUnlock, ADefeatedBossFinishesTheLevelAndUnlocksTheNextWorld) {
  const UnlockCase c = GetParam();
  EnemyArena a(c.level);
  a.player(5);
  EnemyControllerBase& boss = a.enemy("skeleton", 12, TestWorld::kGroundTop + 2, "1");
  a.w.frames(3);
  const int score = GameManager::Instance().score;
  // A hit can leave an enemy protected for a while, so the flag is cleared before each one. All
  // lives then go without a frame being stepped, and the score check that follows sees only what
  // the hits themselves added.
  while (!boss.isDead()) {
    boss.isProtected = false;
    boss.DecreaseLife();
  }
  EXPECT_EQ(GameManager::Instance().score - score, 7000);
  // The two waits bracket the 3 s mark: 2.8 s is 168 frames, and 0.4 s more makes 192 frames, or
  // 3.2 s. The default of 0 makes a key not yet written read as locked.
  a.seconds(2.8f);
  const std::string key = std::string(StaticStrings::PrefsUnlockedLevels) + std::to_string(c.unlocked);
  EXPECT_EQ(Prefs::GetInt(key, 0), 0) << "not before 3 s";
  a.seconds(0.4f);
  EXPECT_EQ(Prefs::GetInt(key, 0), 1);
  EXPECT_TRUE(a.scene().shown(a.scene().menus->LevelFinishGUI));
  EXPECT_TRUE(boss.gameObject().activeSelf()) << "the boss stays";
}

INSTANTIATE_TEST_SUITE_P(Table, BossUnlock, ::testing::Values(UnlockCase{20, 21}, UnlockCase{30, 41}, UnlockCase{40, 41}),
                         [](const auto& p) { return "level" + std::to_string(p.param.level); });

TEST(Boss, TheFinalBossCompletesTheGame) {
  EnemyArena a(80);
  a.player(5);
  eng::GameObject& text = a.w.engine.createObject("LevelCompleteText");
  text.addComponent<eng::Text>();
  // The text object is handed to the menus before the boss falls, because the finish writes its
  // message into whatever the menus hold at that moment.
  a.scene().menus->LevelCompleteText = text;
  EnemyControllerBase& boss = a.enemy("skeleton", 12, TestWorld::kGroundTop + 2, "8");
  ASSERT_TRUE(boss.gameObject().getComponent<EnemyBossBase>()->isFinalBoss);
  a.w.frames(3);
  boss.DecreaseLifeToZero();
  a.seconds(3.5f);
  EXPECT_TRUE(a.scene().shown(a.scene().menus->LevelFinishGUI));
  EXPECT_EQ(text.getComponent<eng::Text>()->text, StaticStrings::gameFinishedText);
}

// Counted from the start, the checks fall at about 1.5, 2.2, 5.5 and 6.7 s. The first crouch at
// 1.5 s gives a take-off at 2.0 s, and the next take-off is due at 6.5 s, so both upward speeds
// are read about 0.2 s after leaving the ground.
TEST(Boss, TheJumpingBossCrouchesFirstAfterOneAndAHalfSecondsThenEveryFourAndAHalf) {
  EnemyArena a;
  a.player(3);
  EnemyControllerBase& boss = a.enemy("skeleton", 12, TestWorld::kGroundTop + 2, "2");
  a.w.frames(2);
  ASSERT_TRUE(boss.started);
  a.seconds(1.45f);
  EXPECT_LT(std::abs(boss.rigid->velocity().y), 0.5f);
  a.seconds(0.6f + 0.1f);
  EXPECT_GT(boss.rigid->velocity().y, 1) << "took off 0.5 s after the crouch";
  a.seconds(3.3f);
  const float x = boss.gameObject().position().x;
  EXPECT_LT(x, 12) << "jumped towards where it faces";
  a.seconds(1.2f);
  EXPECT_GT(boss.rigid->velocity().y, 1) << "the next take-off 4.5 s later";
}

// The checks fall at 3.9, 5.1 and 6.1 s: still waiting, low in the swoop, then at the far end
// 21.875 units to the left, at x = -7.875.
TEST(Boss, TheSwoopingBossWaitsFourSecondsThenSwoopsLeftAndBack) {
  EnemyArena a;
  a.player(3);
  EnemyControllerBase& boss = a.enemy("skeleton", 14, 0, "6");
  a.seconds(3.9f);
  EXPECT_NEAR(boss.gameObject().position().x, 14, 0.01f);
  a.seconds(1.2f);
  EXPECT_LT(boss.gameObject().position().y, -3) << "deep in the swoop";
  a.seconds(1.0f);
  EXPECT_NEAR(boss.gameObject().position().x, 14 - 21.875f, 0.1f);
}

}  // namespace

namespace {

using test::EnemyArena;

// The level builder makes an enemy first and places it after: the swoop
// starts from where the boss stands when the fight begins.
EnemyControllerBase& placedSwooper(EnemyArena& a, float x, float y) {
  EnemyControllerBase& boss = a.enemy("skeleton", 0, 0, "6");
  // The move comes before any frame runs, so a start point taken at creation would be (0, 0) and
  // the position checks would fail.
  boss.gameObject().setPosition({x, y, 0});
  return boss;
}

TEST(Boss, TheSwoopingBossSwoopsFromWhereTheLevelPlacesIt) {
  EnemyArena a;
  a.player(3);
  EnemyControllerBase& boss = placedSwooper(a, 14, 6);
  a.seconds(3.9f);
  EXPECT_NEAR(boss.gameObject().position().x, 14, 0.01f) << "waits where it was placed";
  a.seconds(2.2f);
  EXPECT_NEAR(boss.gameObject().position().x, 14 - 21.875f, 0.1f);
  EXPECT_NEAR(boss.gameObject().position().y, 6, 0.1f);
}

struct ForecastCase {
  float at;     // seconds into the fight when asked
  float ahead;  // seconds ahead asked about
};

class SwoopForecast : public testing::TestWithParam<ForecastCase> {};

// Where the boss says it will be is where it is that much later: waiting,
// mid-swoop, and across the turn at the far end.
TEST_P(SwoopForecast, MatchesTheFlight) {
  EnemyArena a;
  a.player(3);
  EnemyControllerBase& boss = placedSwooper(a, 14, 6);
  a.seconds(0.5f);  // the fight begins once the boss is in view
  const auto* swoop = boss.gameObject().getComponent<EnemyBoss6>();
  ASSERT_NE(swoop, nullptr);
  a.seconds(GetParam().at);
  // The forecast is taken before time moves on, then compared with the real position after exactly
  // that many seconds.
  const eng::Vec3 told = swoop->positionIn(GetParam().ahead);
  a.seconds(GetParam().ahead);
  const eng::Vec3 is = boss.gameObject().position();
  EXPECT_NEAR(told.x, is.x, 0.35f);
  EXPECT_NEAR(told.y, is.y, 0.35f);
}
// With the half second run beforehand, the rows span 1.5 to 2.5 s (waiting), 3.5 to 5 s (across
// the start of the swoop), 5 to 5.5 s (mid-swoop), 5.5 to 7.5 s (across the far end) and 8.5 to
// 9.7 s.
INSTANTIATE_TEST_SUITE_P(Table, SwoopForecast,
                         testing::Values(ForecastCase{1, 1}, ForecastCase{3, 1.5f}, ForecastCase{4.5f, 0.5f},
                                         ForecastCase{5, 2}, ForecastCase{8, 1.2f}));

}  // namespace
