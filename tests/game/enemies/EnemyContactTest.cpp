// The player meeting enemies: stomps, side hits, shell kicks and stops,
// the star, and the protections on both sides.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "tests/game/enemies/EnemyArena.h"

namespace {

using test::EnemyArena;

/// Drops the player from `height` above the ground at x.
void dropPlayer(PlayerController& p, float x, float height) {
  p.gameObject().setPosition({x, TestWorld::kGroundTop + height, 0});
  p.rigid->setVelocity({0, 0});
}

struct MeetCase {
  const char* name;
  const char* word;
  bool fromAbove;
  bool enemyDies;
  int lifesAfter;  // the player starts big, with 2
};
class Meeting : public ::testing::TestWithParam<MeetCase> {};

TEST_P(Meeting, StompOrSideHit) {
  const MeetCase c = GetParam();
  EnemyArena a;
  PlayerController& p = a.player(5);
  p.IncreaseLifeTo(2);
  a.seconds(1);
  EnemyControllerBase& e = a.onGround(c.word, 9);
  a.w.frames(2);
  const int score = GameManager::Instance().score;
  if (c.fromAbove) {
    e.StopMovement();  // stands still where the player lands
    e.ResetRigid();
    dropPlayer(p, a.x(e) + 0.5f, 3);
  }  // otherwise it walks left into the player
  bool bounced = false;
  for (int i = 0; i < 120 && !bounced; ++i) {
    a.w.frames(1);
    bounced = p.rigid->velocity().y > 10;
  }
  a.seconds(0.5f);
  EXPECT_EQ(e.isDead(), c.enemyDies);
  EXPECT_EQ(p.lifes, c.lifesAfter);
  if (c.enemyDies) {
    EXPECT_TRUE(bounced) << "a stomp bounces the player";
    EXPECT_EQ(GameManager::Instance().score - score, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Meeting,
                         ::testing::Values(MeetCase{"stompWorm", "worm", true, true, 2},
                                           MeetCase{"sideWorm", "worm", false, false, 1},
                                           // Landing on spikes hurts whatever the protection: the
                                           // shrink makes the body touch them anew, and that hurts again.
                                           MeetCase{"stompHedgehog", "hedgehog", true, false, 0},
                                           MeetCase{"sideHedgehog", "hedgehog", false, false, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PlayerMeetsShell, StompStopsItKickSendsItAwayAndAStompOnTheSlideStopsItAgain) {
  EnemyArena a;
  PlayerController& p = a.player(3);
  EnemyControllerBase& t = a.onGround("turtle", 9);
  a.w.frames(2);
  // Dropped from 3 units the player falls for about 0.35 s while the turtle walks on.
  dropPlayer(p, a.x(t) + 0.5f - 0.35f * t.movementVelocity, 3);
  a.seconds(0.6f);
  ASSERT_EQ(t.lifes, 1) << "the stomp hid it in its shell";
  EXPECT_TRUE(t.paused);
  EXPECT_FALSE(t.isSliding);

  // Landing on the resting shell kicks it: the player is right of its middle, so it goes left.
  p.gameObject().setPosition({2, TestWorld::kGroundTop + 0.5f, 0});
  a.seconds(0.5f);
  dropPlayer(p, a.x(t) + 0.7f, 3);
  a.seconds(0.4f);
  ASSERT_TRUE(t.isSliding);
  EXPECT_NEAR(a.vx(t), -19, 0.5f);

  // Stomped while sliding: it stops, and wakes 5 s later.
  p.gameObject().setPosition({20, TestWorld::kGroundTop + 0.5f, 0});
  t.Slide(false);
  a.w.frames(3);
  // Just over its top edge, falling.
  p.gameObject().setPosition({a.x(t) + 0.8f, TestWorld::kGroundTop + 1.1f, 0});
  p.rigid->setVelocity({0, -2});
  a.w.frames(2);
  EXPECT_FALSE(t.isSliding);
  EXPECT_TRUE(t.paused);
  EXPECT_GT(p.rigid->velocity().y, 10) << "the player bounced off it";
  p.gameObject().setPosition({30, TestWorld::kGroundTop + 0.5f, 0});
  a.seconds(5.1f);
  EXPECT_FALSE(t.paused) << "woke up";
  EXPECT_EQ(t.lifes, 2);
}

TEST(PlayerMeetsShell, AKickBeforeTheWakeUpCancelsIt) {
  EnemyArena a;
  PlayerController& p = a.player(3);
  EnemyControllerBase& t = a.onGround("turtle", 7);
  a.w.frames(2);
  t.DecreaseLife();  // a resting shell, waking in 5 s
  a.seconds(1);
  // Walk into it from the left: it slides right, away from the player.
  p.StartWalk(false);
  a.seconds(1);
  p.CancelWalk();
  ASSERT_TRUE(t.isSliding);
  EXPECT_GT(a.vx(t), 18);
  EXPECT_EQ(p.lifes, 1) << "kicking a resting shell does not hurt";
  EXPECT_FALSE(p.isDead);
  a.seconds(5);
  EXPECT_TRUE(t.isSliding) << "the wake-up was cancelled";
  EXPECT_EQ(t.lifes, 1);
}

TEST(PlayerMeetsEnemy, SideContactDuringTheDamageProtectionDoesNothing) {
  EnemyArena a;
  PlayerController& p = a.player(5);
  p.isProtected = true;
  EnemyControllerBase& e = a.onGround("worm", 8);
  a.seconds(1.5f);
  EXPECT_FALSE(p.isDead);
  EXPECT_FALSE(e.isDead());
}

TEST(PlayerMeetsEnemy, TheStarKnocksEnemiesOffAndTakesALifeFromABoss) {
  EnemyArena a;
  PlayerController& p = a.player(5);
  p.isProtectedByStar = true;
  EnemyControllerBase& worm = a.onGround("worm", 7);
  a.seconds(1.0f);
  EXPECT_TRUE(worm.isDead());
  EXPECT_TRUE(worm.render->flipY);
  EnemyControllerBase& boss = a.enemy("skeleton", p.gameObject().position().x + 1.5f, TestWorld::kGroundTop + 2, "1");
  const int lifes = boss.lifes;
  a.seconds(1.0f);
  EXPECT_EQ(boss.lifes, lifes - 1);
  EXPECT_FALSE(p.isDead);
}

}  // namespace
