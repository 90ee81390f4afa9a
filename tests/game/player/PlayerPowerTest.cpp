// Power levels and their blinks, damage protection, the death sequence,
// the level timer and the respawn at a checkpoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/EventSink.h"
#include "tests/game/GameSceneParts.h"

namespace {

using eng::Key;
using test::GameSceneParts;

// Tells small from big. It is a plain function so that it can be passed to `looksDuringBlink` as
// `look`, like `colourOf`.
float scaleY(const PlayerController& p) { return p.gameObject().localScale().y; }

/// Runs until the grow or shrink blink ends, noting each change of `look`.
template <class Look>
std::vector<Look> looksDuringBlink(TestWorld& w, PlayerController& p, Look (*look)(const PlayerController&),
                                   int& frames) {
  // The first look is taken before any frame runs, so a change made at once by the pick-up is
  // already in the list.
  std::vector<Look> seen{look(p)};
  frames = 0;
  // The limit of 100 frames turns a blink that does not end into a failed check instead of an
  // endless loop.
  while (p.growingUp && frames < 100) {
    w.frames(1);
    ++frames;
    if (look(p) != seen.back()) seen.push_back(look(p));
  }
  return seen;
}

int colourOf(const PlayerController& p) { return p.playerColor; }

// The blink takes the body out of the physics and gives it back afterwards, so speed, place and
// protection are compared across it.
TEST(PlayerPower, MushroomWhileSmallBlinksHangingStillThenResumes) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.spawn(5, 20);  // in the air, falling
  const eng::Vec2 before = p.rigid->velocity();
  // Makes sure there is a fall to resume; with a speed near 0, the check at the end would prove
  // little.
  ASSERT_LT(before.y, -1.f);
  const eng::Vec3 at = p.gameObject().position();
  p.IncreaseLife();
  EXPECT_TRUE(p.growingUp);
  EXPECT_TRUE(p.isProtected);
  EXPECT_TRUE(p.rigid->isKinematic());
  w.press(Key::Right);  // ignored while growing
  int frames = 0;
  const std::vector<float> looks = looksDuringBlink(w, p, scaleY, frames);
  const float big = PlayerController::bigScale.y, small = PlayerController::smallScale.y;
  EXPECT_EQ(looks, (std::vector<float>{big, small, big, small, big}));
  // Five looks of `growAnimationDelay` each. The frame count is turned into seconds at 60 frames
  // per second, with 2.5 frames of tolerance.
  EXPECT_NEAR(frames / 60.f, 5 * p.growAnimationDelay, 2.5f / 60);
  EXPECT_FALSE(p.walkActivated) << "input is ignored during the blink";
  EXPECT_FLOAT_EQ(p.gameObject().position().y, at.y) << "the body hangs still";
  EXPECT_TRUE(p.rigid->isDynamic());
  EXPECT_FLOAT_EQ(p.GetYVelocity(), before.y) << "the fall resumes at its speed";
  EXPECT_FALSE(p.isProtected);
  EXPECT_EQ(p.lifes, 2);
}

// Unlike the Mushroom's blink, this one leaves the scale alone and swaps the colour between 1 and
// 0, ending on 1, the colour of a player who can shoot.
TEST(PlayerPower, LollipopWhileSmallIsBigAtOnceAndBlinksColours) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  p.IncreaseLifeTo(3);
  EXPECT_FLOAT_EQ(scaleY(p), PlayerController::bigScale.y);
  EXPECT_TRUE(p.canShot);
  int frames = 0;
  const std::vector<int> colours = looksDuringBlink(w, p, colourOf, frames);
  EXPECT_EQ(colours, (std::vector<int>{1, 0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(scaleY(p), PlayerController::bigScale.y);
  EXPECT_EQ(p.lifes, 3);
}

TEST(PlayerPower, ADeathDuringTheBlinkKeepsTheDeathPose) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  p.IncreaseLife();  // the grow blink: 0.3 s with the body hanging still
  // Three frames are well inside the blink, so the death comes while it still has looks to show
  // and a body to give back.
  w.frames(3);
  p.Die(false);
  w.frames(30);  // past the blink's end
  EXPECT_TRUE(p.isDead);
  EXPECT_TRUE(p.rigid->isKinematic()) << "the blink must not hand the body back";
  EXPECT_EQ(p.currentFrameArray, &p.dieFrames);
  // The blink must still be marked as ended, although it may not change the pose or the body of a
  // dead player.
  EXPECT_FALSE(p.growingUp);
}

TEST(PlayerPower, SecondHitDuringTheProtectionBlinkDoesNothing) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  p.IncreaseLifeTo(3);
  // Lets the blink from the power-up finish, because it protects the player too and would hold off
  // the first hit.
  w.frames(30);
  test::trigger(w.engine, "Trap", p.gameObject().position());
  // One hit takes the player from 3 lifes straight to 1, not to 2, and the power to shoot goes
  // with it.
  w.runner.runUntil([&] { return p.lifes == 1; }, 10);
  EXPECT_FALSE(p.canShot);
  EXPECT_EQ(p.playerColor, 0);
  // 16 fades of 0.1 s: still touching the trap, the player survives them.
  w.runner.runSeconds(1.5f);
  EXPECT_FALSE(p.isDead);
  EXPECT_TRUE(p.isProtected);
  EXPECT_FLOAT_EQ(scaleY(p), PlayerController::smallScale.y);
  // Now 1.8 s after the hit, past the 1.6 s of fades. The player has not left the trap, so no new
  // contact is needed for the second hit, and with one life left it kills.
  w.runner.runSeconds(0.3f);
  EXPECT_TRUE(p.isDead) << "the trap hurts again once the blink is over";
  EXPECT_FLOAT_EQ(p.render->color().a, 1) << "the blink ends opaque";
}

TEST(PlayerPower, TrapsAreHarmlessDuringTheStar) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  p.StartProtectedByStar(0);
  test::trigger(w.engine, "Trap", p.gameObject().position());
  // Stops 0.1 s before the star ends; the next run goes 0.1 s beyond it.
  w.runner.runSeconds(GameSceneParts::kStarSeconds - 0.1f);
  // The contact is noted even while it does no harm. That is why the trap hurts as soon as the
  // star is over, without being touched anew.
  EXPECT_TRUE(p.collidesWithTrap);
  EXPECT_FALSE(p.isDead);
  w.runner.runSeconds(0.2f);
  EXPECT_TRUE(p.isDead) << "the star is over";
}

struct KnockBackCase {
  bool facingLeft;
  float pushX;  // sign of the throw
};

class KnockBack : public ::testing::TestWithParam<KnockBackCase> {};

// With one life, `DecreaseLife` kills. The body is first held still in the death pose and is
// thrown between 0.75 s and 0.85 s later, when it turns dynamic and its collider becomes a
// trigger.
TEST_P(KnockBack, AHitWhileSmallThrowsThePlayerUpAndBackwards) {
  const KnockBackCase c = GetParam();
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  p.Flip(c.facingLeft);
  p.DecreaseLife();
  EXPECT_TRUE(p.isDead);
  EXPECT_TRUE(p.rigid->isKinematic());
  EXPECT_EQ(p.currentFrameArray, &p.dieFrames);
  w.runner.runSeconds(0.75f);
  EXPECT_FALSE(p.coll->isTrigger());
  w.runner.runSeconds(0.1f);
  EXPECT_TRUE(p.coll->isTrigger()) << "falls through everything";
  EXPECT_TRUE(p.rigid->isDynamic());
  EXPECT_GT(p.GetYVelocity(), 0.f);
  // The product is positive only if both signs agree: a player facing right must move left, and a
  // negative speed times -1 is above 0.
  EXPECT_GT(p.GetXVelocity() * c.pushX, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Facing, KnockBack, ::testing::Values(KnockBackCase{false, -1}, KnockBackCase{true, 1}));

struct DeathCase {
  bool addForce;
  int time;
  float seconds;  // until the screen shows
  const char* screen;
};

class Death : public ::testing::TestWithParam<DeathCase> {};

// Covers both what a death stops at once, namely timer, music and main display, and what comes
// later, the screen chosen by the time left.
TEST_P(Death, StopsEverythingAndShowsTheScreenForTheTimeLeft) {
  const DeathCase c = GetParam();
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  // Drops events noted earlier, so the one looked for at the end must come from this death.
  EventSink::ClearReported();
  ASSERT_TRUE(StaticStrings::LoadDeploymentSettings(R"json({"aj_level_01_fail": "fail01"})json", "test.json"));
  Prefs::SetString(StaticStrings::PrefsPlayerState, "3;1");
  p.startTimer();
  w.runner.runSeconds(1.1f);
  // Set after the timer has run for a while, since its ticks would have lowered the value. It also
  // has to be in place before `Die`, as the screen depends on it.
  p.time = c.time;
  p.Die(c.addForce);
  // At once, also with no time left (a count at 0 would only end the timer itself).
  EXPECT_FALSE(p.isInvoking("CountDown")) << "the timer stopped";
  EXPECT_TRUE(p.isDead);
  EXPECT_EQ(p.lifes, 0);
  EXPECT_EQ(Prefs::GetString(StaticStrings::PrefsPlayerState, "x"), "");
  EXPECT_FALSE(scene.shown(scene.menus->MainGUI));
  EXPECT_EQ(scene.music->audioSource->volume(), 0);
  // The screen must appear within 0.1 s of the expected moment: both are still hidden just before
  // it, and the right one shows just after.
  w.runner.runSeconds(c.seconds - 0.1f);
  EXPECT_EQ(p.time, c.time) << "the timer stopped";
  EXPECT_FALSE(scene.shown(scene.menus->GameoverGUI));
  EXPECT_FALSE(scene.shown(scene.menus->TimeoutGUI));
  w.runner.runSeconds(0.2f);
  // Both screens are compared with the expected name, so showing the wrong one or both together
  // fails.
  EXPECT_EQ(scene.shown(scene.menus->GameoverGUI), std::string(c.screen) == "GameoverGUI");
  EXPECT_EQ(scene.shown(scene.menus->TimeoutGUI), std::string(c.screen) == "TimeoutGUI");
  const auto& events = EventSink::Reported();
  EXPECT_NE(std::find(events.begin(), events.end(), "attribution fail01"), events.end());
}

// The two inputs act separately: the throw makes the wait 2.8 s instead of 1.5 s, and a time of 0
// picks the time-out screen.
INSTANTIATE_TEST_SUITE_P(Table, Death,
                         ::testing::Values(DeathCase{true, 120, 2.8f, "GameoverGUI"},
                                           DeathCase{true, 0, 2.8f, "TimeoutGUI"},
                                           DeathCase{false, 120, 1.5f, "GameoverGUI"},
                                           DeathCase{false, 0, 1.5f, "TimeoutGUI"}));

// The looks fall 0.05 s before or after a tick to stay clear of rounding. After 0.55 s one tick
// has passed, and after 5.05 s ten have, so 400 has become 390.
TEST(LevelTimer, TicksEveryHalfSecondOnceStarted) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  w.runner.runSeconds(1);
  EXPECT_EQ(p.time, StaticStrings::TimeForLevel) << "not before startTimer";
  p.startTimer();
  w.runner.runSeconds(0.45f);
  EXPECT_EQ(p.time, 400);
  w.runner.runSeconds(0.1f);
  EXPECT_EQ(p.time, 399);
  w.runner.runSeconds(4.5f);
  EXPECT_EQ(p.time, 390);
  EXPECT_EQ(scene.textOf(scene.menus->TimeText), std::string(StaticStrings::timeText) + "\n390");
  p.StopTimer();
  w.runner.runSeconds(2);
  EXPECT_EQ(p.time, 390);
}

TEST(LevelTimer, HurryUpBannerOnTheTickFromFiftyToFortyNine) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  // Starting at 52 lets the timer pass 50 by itself, so the banner is tied to the tick that
  // follows and not to the start value.
  p.time = 52;
  p.startTimer();
  ASSERT_TRUE(w.runner.runUntil([&] { return p.time == 50; }, 200));
  EXPECT_FALSE(scene.shown(scene.menus->HurryUpGUI));
  ASSERT_TRUE(w.runner.runUntil([&] { return p.time == 49; }, 200));
  EXPECT_TRUE(scene.shown(scene.menus->HurryUpGUI));
}

// The tick to 0 does not kill; the next one, half a second later, does. With the death at 1.0 s,
// the throw is due by 1.85 s and the screen at about 3.8 s, which is where the looks are placed.
TEST(LevelTimer, RunningOutKillsWithTheKnockBackAndShowsTheTimeOut) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  p.time = 1;
  p.startTimer();
  w.runner.runSeconds(0.55f);
  EXPECT_EQ(p.time, 0);
  EXPECT_FALSE(p.isDead);
  w.runner.runSeconds(0.5f);
  EXPECT_TRUE(p.isDead);
  w.runner.runSeconds(0.8f);
  EXPECT_TRUE(p.coll->isTrigger()) << "the knock-back";
  w.runner.runSeconds(2.1f);
  EXPECT_TRUE(scene.shown(scene.menus->TimeoutGUI));
  EXPECT_FALSE(scene.shown(scene.menus->GameoverGUI));
}

// A stored state with three lifes is present as well, so ending up small with one life shows that
// a respawn does not apply it.
TEST(PlayerRespawn, CheckpointRestoresPlaceBoundsRoomAndScoreButStartsSmall) {
  TestWorld w;
  GameSceneParts scene(w, 2);
  GameManager& gm = GameManager::Instance();
  Prefs::SetString(StaticStrings::PrefsPlayerState, "3;1");
  // The checkpoint fields must be filled before `w.player()`, because the player takes them over
  // while starting up.
  gm.checkpointReached = true;
  gm.checkpointPosition = {40, -4};
  gm.checkpointMinMapBounds = 30;
  gm.checkpointMaxMapBounds = 180;
  gm.checkpointIsSwimming = true;
  gm.checkpointExitedBonus = true;
  gm.checkpointBackgroundSprites = scene.pair(8);
  gm.scoreCheckpoint = 2200;
  PlayerController& p = w.player();
  EXPECT_NEAR(p.gameObject().position().x, 40, 1e-3f);
  EXPECT_FLOAT_EQ(gm.mapBoundsMin, 30);
  EXPECT_FLOAT_EQ(gm.mapBoundsMax, 180);
  EXPECT_TRUE(p.isSwimming);
  EXPECT_TRUE(p.exitedBonus);
  EXPECT_EQ(scene.background->GetSprites(), scene.pair(8));
  EXPECT_EQ(gm.score, 2200);
  EXPECT_EQ(p.lifes, 1);
  EXPECT_FALSE(p.canShot);
  EXPECT_FLOAT_EQ(scaleY(p), PlayerController::smallScale.y);
}

// The checkpoint keeps a speed, here 18, but the respawn must not take it over: the player begins
// at `moveVelocitySlow`.
TEST(PlayerRespawn, StartsAtWalkingSpeedWhateverSpeedTheCheckpointKept) {
  TestWorld w;
  GameSceneParts scene(w);
  GameManager& gm = GameManager::Instance();
  gm.checkpointReached = true;
  gm.checkpointPosition = {20, -4};
  gm.checkpointMaxMapBounds = 300;
  gm.checkpointMovementVelocity = 18;
  PlayerController& p = w.player();
  EXPECT_FLOAT_EQ(p.moveVelocity, p.moveVelocitySlow);
}

}  // namespace
