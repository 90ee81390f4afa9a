// The player on the move: jumps, walking, the walk cycle, edges, walls,
// the stored power state and the left scroll bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/TestWorld.h"

namespace {

using eng::Key;

// Returns how far the player rises above its start within 90 frames. The key is let go before
// frame number `holdFrames`, so 1 is a short tap. With 90 the loop ends first and Space is still
// held when the function returns.
float peakHeightOfJump(TestWorld& w, PlayerController& p, int holdFrames) {
  const float start = p.gameObject().position().y;
  w.tap(Key::Space);
  float peak = start;
  for (int i = 0; i < 90; ++i) {
    if (i == holdFrames) w.release(Key::Space);
    w.frames(1);
    peak = std::max(peak, p.gameObject().position().y);
  }
  return peak - start;
}

// The rise has two parts: up to the boost height a held key keeps the speed up, and after that the
// body coasts on, so the peak lies above `kHeldJumpHeight` but within 3.5 of it.
TEST(PlayerMovement, HeldJumpRisesAtFullSpeedToTheBoostHeight) {
  TestWorld w;
  PlayerController& p = w.player();
  const float start = p.gameObject().position().y;
  w.tap(Key::Space);
  EXPECT_FLOAT_EQ(p.GetYVelocity(), PlayerController::jumpDistance);
  // While held and below the boost height the rise stays at full speed.
  for (int i = 0; i < 12; ++i) {
    w.frames(1);
    // The last 0.5 below the boost height is left out, since the boost may end within the frame
    // that gets there.
    if (p.gameObject().position().y - start < PlayerController::kHeldJumpHeight - 0.5f) {
      EXPECT_GT(p.GetYVelocity(), 17.f) << "frame " << i;
    }
  }
  float peak = start;
  for (int i = 0; i < 60; ++i) {
    w.frames(1);
    peak = std::max(peak, p.gameObject().position().y);
  }
  EXPECT_GT(peak - start, PlayerController::kHeldJumpHeight);
  EXPECT_LT(peak - start, PlayerController::kHeldJumpHeight + 3.5f);
}

// The tap's height is the measure for the other two: a held jump must be clearly higher, and a
// stomp bounce about the same.
TEST(PlayerMovement, TapGivesAShortJumpAndAStompBounceNoBoost) {
  TestWorld w;
  PlayerController& p = w.player();
  const float tap = peakHeightOfJump(w, p, 1);
  // Time to land, because a jump on land needs ground under the feet.
  w.frames(60);
  const float held = peakHeightOfJump(w, p, 90);
  EXPECT_LT(tap, held * 0.6f);
  EXPECT_GT(tap, 1.f);
  w.frames(60);
  const float start = p.gameObject().position().y;
  // Space is still held from the jump before. The bounce must come out as low as a tap even so,
  // which shows that the held key does not boost it.
  p.JumpEnemy();
  float peak = start;
  for (int i = 0; i < 60; ++i) {
    w.frames(1);
    peak = std::max(peak, p.gameObject().position().y);
  }
  EXPECT_NEAR(peak - start, tap, 0.6f);
}

TEST(PlayerMovement, JumpNeedsGroundOnLandButEveryStrokeCountsInWater) {
  TestWorld w;
  PlayerController& p = w.player();
  w.tap(Key::Space);
  w.frames(10);
  // The key is let go first so that the next tap is a new press and not the old one going on.
  w.release(Key::Space);
  w.frames(1);
  const float vy = p.GetYVelocity();
  w.tap(Key::Space);  // in the air: nothing
  // A second jump would throw the speed back up to `jumpDistance`; without one, gravity can only
  // have lowered it.
  EXPECT_LT(p.GetYVelocity(), vy + 0.1f);
  p.isSwimming = true;
  w.release(Key::Space);
  w.frames(20);
  w.tap(Key::Space);
  EXPECT_FLOAT_EQ(p.GetYVelocity(), PlayerController::jumpDistanceSwim);
}

// Of the four sprites, walk_0 to walk_2 are cycled and walk_3 is left out. The first step of the
// walk already moves on from index 0, so the order seen is 1, 2, 0.
TEST(PlayerMovement, WalkCycleUsesAllButTheLastFrame) {
  TestWorld w;
  PlayerController& p = w.player();
  // Owns the sprites, while `walk.array` holds plain pointers to them, so it must live as long as
  // frames are run.
  std::vector<std::unique_ptr<eng::Sprite>> owned;
  ArraySprite2D walk;
  for (int i = 0; i < 4; ++i) {
    owned.push_back(std::make_unique<eng::Sprite>());
    owned.back()->name = "walk_" + std::to_string(i);
    walk.array.push_back(owned.back().get());
  }
  // Both entries get the same sprites, so the result does not depend on which one the player uses.
  p.walkFrames = {walk, walk};
  std::vector<std::string> shown;
  w.tap(Key::Right);
  for (int i = 0; i < 120; ++i) {
    w.frames(1);
    // Notes a sprite only when it differs from the last one noted, so the list shows the order of
    // the cycle and not how long each sprite stays.
    if (p.render && p.render->sprite && (shown.empty() || shown.back() != p.render->sprite->name))
      shown.push_back(p.render->sprite->name);
  }
  // Stops the test here if the list is too short, since the checks below index into it.
  ASSERT_GE(shown.size(), 6u);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "walk_3"), 0);
  EXPECT_EQ(shown[0], "walk_1");
  EXPECT_EQ(shown[1], "walk_2");
  EXPECT_EQ(shown[2], "walk_0");
}

// The speed set before each physics step loses the ground drag's share in the step.
float afterDrag(float v) { return v / (1 + eng::Time::kFixedDeltaTime * 3); }

TEST(PlayerMovement, WalkingAndRunningSpeedsAndTurning) {
  TestWorld w;
  PlayerController& p = w.player();
  w.tap(Key::Right);
  // A few frames let physics steps run, so the speed read next has been through the drag that
  // `afterDrag` works out.
  w.frames(5);
  EXPECT_NEAR(p.GetXVelocity(), afterDrag(p.moveVelocitySlow), 0.01f);
  w.tap(Key::Z);  // run (the shot does nothing: no coins, no bullets)
  w.frames(2);
  EXPECT_NEAR(p.GetXVelocity(), afterDrag(p.moveVelocityFast), 0.01f);
  p.StartWalk(false);  // same direction: ignored
  EXPECT_FALSE(p.isFlipped());
  w.tap(Key::Left);  // Left pressed over the held Right turns at the running speed
  EXPECT_TRUE(p.isFlipped());
  w.frames(2);
  EXPECT_NEAR(p.GetXVelocity(), -afterDrag(p.moveVelocityFast), 0.01f);
  // Both keys are down at this point, and the walk ends only when neither is held.
  w.release(Key::Right);
  w.release(Key::Left);
  w.frames(1);
  EXPECT_FALSE(p.walkActivated);
  EXPECT_FLOAT_EQ(p.GetXVelocity(), 0);
}

// Records the player's speed as the physics step receives it: its
// fixedUpdate runs after the player's, before the world steps.
struct SpeedIntoTheStep : eng::Behaviour {
  eng::Rigidbody2D* body = nullptr;
  std::vector<float> seen;
  void fixedUpdate() override {
    if (body) seen.push_back(body->velocity().x);
  }
};

// After a step the speed reads 0 because the wall has stopped the body, which looks the same as a
// player who gave up walking. The probe reads it before the step, where the walking speed must be
// back.
TEST(PlayerMovement, StalledAgainstAWallTheSpeedIsPushedAgainWithinAStep) {
  TestWorld w;
  // The wall spans x = 9 to 10 and stands on the ground, in the way of the player starting at 6.
  w.solid(9, TestWorld::kGroundTop + 3, 1, 3);
  PlayerController& p = w.player(6);
  w.tap(Key::Right);
  w.frames(40);
  EXPECT_LT(p.gameObject().position().x, 9.f);
  EXPECT_NEAR(p.GetXVelocity(), 0, 1e-3) << "the wall stops the body at every step";
  auto& probe = w.engine.createObject("Probe").addComponent<SpeedIntoTheStep>();
  probe.body = p.rigid;
  w.frames(5);
  // Without this, an empty list would let the loop below pass without checking anything.
  ASSERT_GE(probe.seen.size(), 4u);
  for (float v : probe.seen) EXPECT_FLOAT_EQ(v, p.moveVelocity) << "each step starts at the walking speed again";
  EXPECT_TRUE(p.walkActivated);
}

TEST(PlayerMovement, RunningOffAnEdgeHopsWalkingDoesNot) {
  for (bool running : {true, false}) {
    TestWorld w;
    w.solid(-10, TestWorld::kGroundTop, 20, 1);  // ends at x = 10
    PlayerController& p = w.spawn(5, TestWorld::kGroundTop + 0.5f);
    if (running) p.RunFast();
    w.tap(Key::Right);
    bool hopped = false;
    for (int i = 0; i < 60 && !hopped; ++i) {
      w.frames(1);
      // Walking off the edge also loses the ground, but then the body just falls. A hop needs an
      // upward speed as well.
      hopped = p.feetContact == 0 && p.GetYVelocity() > 2.f;
    }
    EXPECT_EQ(hopped, running) << (running ? "running" : "walking");
  }
}

TEST(PlayerMovement, SquatOnlyWhenStandingStill) {
  TestWorld w;
  PlayerController& p = w.player();
  w.tap(Key::Right);
  w.frames(3);
  p.Squat();
  // Compares addresses: it matters which frame array is chosen, not what is in it.
  EXPECT_NE(p.currentFrameArray, &p.squatFrames);
  w.release(Key::Right);
  w.frames(3);
  p.Squat();
  EXPECT_EQ(p.currentFrameArray, &p.squatFrames);
}

// `stored` is the number of lifes, a semicolon and the level it was saved in; `level` is the one
// being started. "3;12" is taken in level 12 or 13 and refused in 14.
struct StoredStateCase {
  const char* stored;
  int level;
  bool applied;
  int lifes;
  bool canShot;
};

class StoredState : public ::testing::TestWithParam<StoredStateCase> {};

// A refused value must leave the player as it was: one life, small and unable to shoot.
TEST_P(StoredState, AppliesOnlyAWellFormedValueFromTheLevelBeforeOrThis) {
  const StoredStateCase c = GetParam();
  TestWorld w;
  PlayerController& p = w.player();
  EXPECT_EQ(p.ApplyStoredState(c.stored, c.level), c.applied);
  EXPECT_EQ(p.lifes, c.lifes);
  EXPECT_EQ(p.canShot, c.canShot);
  // Two lifes are enough for the big scale but not for shooting, so "2;5" in level 6 gives a big
  // player who can't shoot.
  const float expectedY = c.applied && c.lifes >= 2 ? PlayerController::bigScale.y : PlayerController::smallScale.y;
  EXPECT_FLOAT_EQ(p.gameObject().localScale().y, expectedY);
}

// The malformed values are tried in level 1 so that the form alone can refuse them: " 3;1" would
// fit that level but for its leading space.
INSTANTIATE_TEST_SUITE_P(Table, StoredState,
                         ::testing::Values(StoredStateCase{"3;12", 13, true, 3, true},
                                           StoredStateCase{"3;12", 12, true, 3, true},
                                           StoredStateCase{"3;12", 14, false, 1, false},
                                           StoredStateCase{"2;5", 6, true, 2, false},
                                           StoredStateCase{"", 1, false, 1, false},
                                           StoredStateCase{"3", 1, false, 1, false},
                                           StoredStateCase{"big;1", 1, false, 1, false},
                                           StoredStateCase{"3;x", 1, false, 1, false},
                                           StoredStateCase{"3;1;2", 1, false, 1, false},
                                           StoredStateCase{" 3;1", 1, false, 1, false}));

TEST(PlayerMovement, StartUpReadsTheStoredStateAndCoins) {
  TestWorld w;
  Prefs::SetString(StaticStrings::PrefsPlayerState, "3;1");
  Prefs::SetInt(StaticStrings::PrefsCoins, 42);
  // The preferences and the level must be in place before `w.player()`, because the player reads
  // them as it starts up. "3;1" fits here as the state from the level before.
  GameManager::Instance().CurrentLevel = 2;
  PlayerController& p = w.player();
  EXPECT_EQ(p.lifes, 3);
  EXPECT_TRUE(p.canShot);
  EXPECT_EQ(p.playerColor, 1);
  EXPECT_EQ(GameManager::Instance().coins, 42);
  EXPECT_EQ(p.time, StaticStrings::TimeForLevel);
}

// Walks right to push the bound along, then left for longer than the walk out, to see that neither
// the bound nor the player goes back past it.
TEST(PlayerMovement, LeftScrollBoundFollowsThePlayerAndNeverGoesBack) {
  TestWorld w;
  PlayerController& p = w.player(3);
  GameManager& gm = GameManager::Instance();
  // Half the view's width: with the player at x, the bound lies at x - h.
  const float h = gm.cameraWidth / 2;
  w.tap(Key::Right);
  w.frames(120);
  const float x = p.gameObject().position().x;
  EXPECT_NEAR(gm.mapBoundsMin, x - h, 0.5f);
  ASSERT_TRUE(p.cameraCollider);
  EXPECT_FLOAT_EQ(p.cameraCollider->position().x, gm.mapBoundsMin);
  w.release(Key::Right);
  w.frames(2);
  const float bound = gm.mapBoundsMin;
  w.tap(Key::Left);
  w.frames(200);
  EXPECT_FLOAT_EQ(gm.mapBoundsMin, bound);
  // The invisible wall stops the walk back at the screen's left edge.
  EXPECT_GT(p.gameObject().position().x, bound);
}

TEST(PlayerMovement, FallingOutOfTheLevelKillsOnce) {
  TestWorld w;
  PlayerController& p = w.spawn(5, 3);  // no ground
  int deaths = 0;
  for (int i = 0; i < 200; ++i) {
    // The state before each frame is kept so that only the change from alive to dead is counted,
    // not every frame spent dead.
    const bool wasDead = p.isDead;
    w.frames(1);
    if (!wasDead && p.isDead) ++deaths;
  }
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(Prefs::GetString(StaticStrings::PrefsPlayerState, "x"), "");
}

}  // namespace
