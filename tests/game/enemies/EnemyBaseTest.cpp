// The shared enemy behaviour: waking, walking and turning, shells, shooting
// bursts, deaths and their score.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "tests/game/enemies/EnemyArena.h"

namespace {

using test::EnemyArena;

// The player stands at 5, so the worm at 12 is 7 units away and wakes, while the one at 60 is 55
// away and sleeps on. The wall covers x from 8 to 9, and the three seconds give the near worm time
// to reach it and turn.
TEST(EnemyBase, SleepsUntilOnScreenThenWalksLeftAndTurnsAtAWall) {
  EnemyArena a;
  PlayerController& p = a.player(5);
  EnemyControllerBase& far = a.onGround("worm", 60);
  EnemyControllerBase& near = a.onGround("worm", 12);
  a.w.solid(8, TestWorld::kGroundTop + 2, 1, 2);  // a wall to the near worm's left
  a.w.frames(2);
  EXPECT_TRUE(near.started);
  EXPECT_FALSE(far.started) << "more than 0.55 camera widths away";
  EXPECT_TRUE(far.paused);
  a.w.frames(6);
  EXPECT_LT(a.vx(near), 0) << "enemies walk left first";
  a.seconds(3);
  EXPECT_GT(a.vx(near), 0) << "turned at the wall";
  EXPECT_TRUE(near.isFlipped());
  EXPECT_GT(a.x(near), 8.5f);
  (void)p;
}

TEST(EnemyBase, TurnsAtAnObstacleAndAtAnotherEnemy) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& left = a.onGround("worm", 8);
  EnemyControllerBase& right = a.onGround("worm", 11);
  // The right worm walks left into the left one, which walks left into an obstacle.
  eng::GameObject& marker = a.w.engine.instantiate(EnemyTemplates::Obstacle(), {6, TestWorld::kGroundTop + 0.5f, 0});
  // Read before the worms meet, so the left worm's turn can only be due to the obstacle. The next
  // wait ends at 1.4 s, just after the meeting at about 1.25 s, when both directions must have
  // swapped.
  a.seconds(0.9f);
  EXPECT_GT(a.vx(left), 0) << "turned at the obstacle";
  a.seconds(0.5f);  // they meet at about 1.25 s
  EXPECT_GT(a.vx(right), 0) << "turned at the other worm";
  EXPECT_LT(a.vx(left), 0) << "and the other worm turned at it";
  (void)marker;
}

TEST(EnemyBase, AShellStopsAtItsLastLifeAndWalksAgainWithTwoLivesFiveSecondsLater) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& t = a.onGround("turtle", 12);
  a.w.frames(5);
  t.DecreaseLife();
  EXPECT_EQ(t.lifes, 1);
  EXPECT_TRUE(t.paused);
  EXPECT_EQ(t.render->sprite, t.dieSprites[0]) << "shows its shell";
  // The waits bracket the wake-up: 4.8 s is still inside the five seconds, and 0.4 s more makes
  // 5.2 s. Waking also restores the second life, so the next hit hides the turtle again instead of
  // killing it.
  a.seconds(4.8f);
  EXPECT_TRUE(t.paused);
  a.seconds(0.4f);
  EXPECT_FALSE(t.paused);
  EXPECT_EQ(t.lifes, 2);
  EXPECT_LT(a.vx(t), 0);
}

TEST(EnemyBase, ASlidingShellKnocksOverARowOfWalkers) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& shell = a.onGround("turtle", 9);
  std::vector<EnemyControllerBase*> row{&a.onGround("worm", 13), &a.onGround("worm", 15), &a.onGround("worm", 17)};
  a.w.frames(3);
  // The hit comes first because it takes the turtle to its last life, where it becomes a shell
  // that can slide. False sends it right, towards the worms.
  shell.DecreaseLife();
  shell.Slide(false);
  // Read after the shell is hit, so the difference holds just the three worms at 100 each.
  const int score = GameManager::Instance().score;
  // At roughly 19 units per second the shell covers about 15 units in this time, enough to pass
  // the last worm, which starts 8 units away.
  a.seconds(0.8f);
  for (EnemyControllerBase* e : row) EXPECT_TRUE(e->isDead());
  EXPECT_FALSE(shell.isDead()) << "the shell slides on";
  EXPECT_GT(a.vx(shell), 18);
  EXPECT_EQ(GameManager::Instance().score - score, 300);
}

TEST(EnemyBase, TwoSlidingShellsThatMeetBothDie) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& one = a.onGround("turtle", 9);
  EnemyControllerBase& two = a.onGround("snail", 16);
  a.w.frames(3);
  one.DecreaseLife();
  two.DecreaseLife();
  one.Slide(false);
  // True slides left and false slides right, so the two shells run at each other across the 7
  // units between them.
  two.Slide(true);
  a.seconds(0.5f);
  EXPECT_TRUE(one.isDead());
  EXPECT_TRUE(two.isDead());
  EXPECT_TRUE(one.render->flipY && two.render->flipY) << "both flipped over";
}

TEST(EnemyBase, ASlidingShellAgainstAHazardDiesItself) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& shell = a.onGround("turtle", 9);
  EnemyControllerBase& saw = a.enemy("saw", 13, TestWorld::kGroundTop + 1.5f);
  // Set by hand before the first frame, so the sliding shell meets the blade as another enemy. The
  // blade must survive and the shell must not.
  saw.collidesWithOtherEnemies = true;  // a blade that shells meet
  a.w.frames(3);
  shell.DecreaseLife();
  shell.Slide(false);
  a.seconds(0.5f);
  EXPECT_TRUE(shell.isDead());
  EXPECT_FALSE(saw.isDead());
}

TEST(EnemyBase, AWalkerThatWalksIntoATrapDies) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& worm = a.onGround("worm", 12);
  // The trap lies 2.5 units to the left of the worm, on the path it takes by itself, since enemies
  // walk left first.
  test::trigger(a.w.engine, "Trap", {9.5f, TestWorld::kGroundTop + 0.5f, 0});
  a.seconds(1.5f);
  EXPECT_TRUE(worm.isDead());
  EXPECT_TRUE(worm.render->flipY) << "flipped over";
}

TEST(EnemyBase, OnceAwakeItIsRemovedBelowTheLevelButNotBeforeItWakes) {
  EnemyArena a;
  a.player(5);
  // Handles are kept because the first worm's object is destroyed during the frames below, and a
  // plain reference to it would then dangle. A handle turns false instead.
  eng::Handle<eng::GameObject> fallen = a.enemy("worm", 8, -15).gameObject();
  eng::Handle<eng::GameObject> asleep = a.enemy("worm", 80, -15).gameObject();
  // A kinematic body is not pulled down by gravity, so the sleeping worm stays at -15 for the
  // whole test.
  asleep->getComponent<eng::Rigidbody2D>()->setBodyType(eng::BodyType::Kinematic);
  a.w.frames(3);
  EXPECT_FALSE(fallen);
  EXPECT_TRUE(asleep);
}

// The flip-over death that falls back to the plain death counts the kill twice, except for a shell.
struct FallbackCase {
  const char* name;
  // These are copied onto an ordinary worm, so the rows differ in nothing but the flags that steer
  // the death.
  bool flip, destroyAtOnce, shell, boss;
  int score;
};
class FlipOverScore : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(FlipOverScore, AddsTheKillOnceOrTwice) {
  const FallbackCase c = GetParam();
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& e = a.onGround("worm", 10);
  e.flipAfterDieByBullet = c.flip;
  e.DestroyImmediatelyAfterDie = c.destroyAtOnce;
  e.canSlide = c.shell;
  e.isBoss = c.boss;
  // The flags are set before the worm's first frames, so it wakes with them already in place.
  a.w.frames(2);
  const int before = GameManager::Instance().score;
  e.DieFlipVertical();
  // No frame runs between the death and this check, so the difference is what DieFlipVertical()
  // added during the call.
  EXPECT_EQ(GameManager::Instance().score - before, c.score);
  EXPECT_TRUE(e.isDead() || c.destroyAtOnce);
}

// A plain fallback gives 2 × 100 = 200, and the shell row stays at 100. The boss row gives 2 ×
// 7000 = 14000 although the enemy is a worm, so the isBoss flag decides the points, not the map
// word.
INSTANTIATE_TEST_SUITE_P(Table, FlipOverScore,
                         ::testing::Values(FallbackCase{"flip", true, false, false, false, 100},
                                           FallbackCase{"destroyAtOnce", false, true, false, false, 100},
                                           FallbackCase{"plainFallback", false, false, false, false, 200},
                                           FallbackCase{"shellFallback", false, false, true, false, 100},
                                           FallbackCase{"bossFallback", false, false, false, true, 14000}),
                         [](const auto& p) { return std::string(p.param.name); });

// A shooter's bursts come out of its walk cycle: the first after one cycle more than the next ones.
TEST(EnemyBase, TheFirstBurstComesAfterOneWalkCycleMoreThanTheNext) {
  EnemyArena a;
  a.player(5);
  // Owns the sprites for the length of the test. Each one is allocated separately, so the raw
  // pointers given to the enemy stay valid when the vector grows.
  std::vector<std::unique_ptr<eng::Sprite>> art;
  auto sprite = [&] { return art.emplace_back(std::make_unique<eng::Sprite>()).get(); };
  const eng::Sprite* walk1 = nullptr;
  int shots = 0;
  // Stands in for a bullet: building it does nothing but raise the counter, so each shot is seen
  // without a real projectile.
  eng::Template marker{"Shot", [&shots](eng::GameObject&) { ++shots; }};
  eng::Template shooter{"Shooter", [&](eng::GameObject& root) {
                          // There is no ground under the shooter at y = 0, and a kinematic body
                          // keeps it from falling.
                          root.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
                          root.addComponent<eng::SpriteRenderer>();
                          auto& b = root.addComponent<EnemyControllerBase>();
                          b.movementVelocity = 0;
                          b.animationSpeed = 0.1f;
                          b.walkSprites = {sprite(), sprite()};
                          // Filled in when the template is instantiated below, so the frame loop
                          // must come after that.
                          walk1 = b.walkSprites[1];
                          b.ShotSprites = {sprite(), sprite(), sprite()};
                          b.canShot = true;
                          b.shotEveryLoopCount = 2;
                          b.BulletPrefab = marker;
                        }};
  EnemyControllerBase& e = *a.w.engine.instantiate(shooter, {8, 0, 0}).getComponent<EnemyControllerBase>();
  // Walk cycles completed (the last walk frame coming up) before each shot.
  std::vector<int> cyclesBeforeShot;
  int cycles = 0, seenShots = 0;
  const eng::Sprite* last = nullptr;
  // Gives up after 240 frames, or 4 s, so a shooter that stops firing fails the size check instead
  // of hanging the test.
  for (int i = 0; i < 60 * 4 && cyclesBeforeShot.size() < 3; ++i) {
    a.w.frames(1);
    // The shot is looked at before the sprite, so a walk frame that appears in the same step
    // counts towards the next burst.
    if (shots > seenShots) {
      seenShots = shots;
      cyclesBeforeShot.push_back(cycles);
      cycles = 0;
    }
    const eng::Sprite* now = e.render->sprite;
    // Counts the moment the last walk sprite appears, not the frames it stays up. Without the
    // comparison with the previous sprite, one cycle would be counted several times.
    if (now == walk1 && last != walk1) ++cycles;
    last = now;
  }
  EXPECT_TRUE(e.paused) << "a shooter that stands still stays paused";
  ASSERT_EQ(cyclesBeforeShot.size(), 3u);
  // With shotEveryLoopCount at 2, the first burst needs 2 + 1 = 3 cycles and the later ones 2
  // each.
  EXPECT_EQ(cyclesBeforeShot[0], 3);
  EXPECT_EQ(cyclesBeforeShot[1], 2);
  EXPECT_EQ(cyclesBeforeShot[2], 2);
}

TEST(EnemyBase, ABossIsNeverRemoved) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& boss = a.enemy("skeleton", 10, TestWorld::kGroundTop + 2, "1");
  // Asks for the removal directly, without a fight, and then lets two frames pass so that a
  // delayed removal would show as well.
  boss.DisableEnemy();
  a.w.frames(2);
  EXPECT_TRUE(boss.gameObject().activeSelf());
}

}  // namespace
