// Moving platforms, the falling platform and the trampoline, through the
// real templates and the real player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/physics/Rigidbody2D.h"
#include "game/level/MovingPlatformHorizontal.h"
#include "game/level/MovingPlatformVertical.h"
#include "game/level/MovingPlatformVerticalMultiMain.h"
#include "game/level/MovingPlatformVerticalMultiSub.h"
#include "game/level/MovingPlatformZigZag.h"
#include "game/level/Moving_Platform_Big.h"
#include "game/level/PlatformTemplates.h"
#include "game/level/Platform_Gravity.h"
#include "game/level/Trampoline.h"
#include "tests/game/level/BlockTestKit.h"

namespace {

using test::BlockLevel;

const GameAssets& assets() { return GameAssets::Get(); }

/// Puts the player on top of a platform whose surface is at `top`, `along` units in.
void standOn(BlockLevel& l, eng::GameObject& platform, float along) {
  // The platform's origin lies on its surface, so 0.5 above it puts the player's feet on top. The
  // ten frames let the contact register before the caller looks at it.
  const eng::Vec3 p = platform.position();
  l.pc->gameObject().setPosition({p.x + along, p.y + 0.5f, 0});
  l.w.frames(10);
}

TEST(Platforms, AHorizontalPlatformTravelsItsDistanceAndBackAtItsOwnSpeed) {
  BlockLevel l;
  eng::GameObject& a = l.engine().instantiate(PlatformTemplates::Horizontal(assets()), {8, 0, 0});
  eng::GameObject& b = l.engine().instantiate(PlatformTemplates::Horizontal(assets()), {8, 3, 0});
  // The distance is set before the first frame runs, so the whole trip uses 10 and not the
  // template's value.
  a.getComponent<MovingPlatformHorizontal>()->distance = 10;
  b.getComponent<MovingPlatformHorizontal>()->distance = 10;
  // The extremes start the wrong way round, so the first sample replaces both.
  float lo = 100, hi = -100, speedA = 0, speedB = 0;
  for (int i = 0; i < 600; ++i, l.w.frames(1)) {
    lo = std::min(lo, a.position().x);
    hi = std::max(hi, a.position().x);
    speedA = std::max(speedA, std::fabs(a.getComponent<eng::Rigidbody2D>()->velocity().x));
    speedB = std::max(speedB, std::fabs(b.getComponent<eng::Rigidbody2D>()->velocity().x));
  }
  EXPECT_NEAR(lo, 8, 0.2f);
  // Starting at 8 with a distance of 10, the far end is 18. The tolerance allows for a platform
  // passing its turning point by part of a step.
  EXPECT_NEAR(hi, 18, 0.2f);
  EXPECT_GE(speedA, 6);
  EXPECT_LE(speedA, 8);
  EXPECT_GE(speedB, 6);
  EXPECT_LE(speedB, 8);
  // Both come from the same template and must stay between 6 and 8, yet they may not match: the
  // speed belongs to each platform and is not shared.
  EXPECT_NE(speedA, speedB);
}

TEST(Platforms, APlatformCarriesAPlayerWhoStandsStillButNotOneWhoWalks) {
  BlockLevel l;
  eng::GameObject& p = l.engine().instantiate(PlatformTemplates::Horizontal(assets()), {6, -3, 0});
  auto* h = p.getComponent<MovingPlatformHorizontal>();
  standOn(l, p, 0.5f);
  ASSERT_TRUE(h->collidesWithPlayer);
  const float speed = h->HorizontalVelocity;
  // Standing still: the player keeps their place on the platform.
  const float offset = l.pc->gameObject().position().x - p.position().x;
  // The offset is relative to the platform, so a player left behind while it moves would show up
  // as a change.
  l.w.frames(30);
  EXPECT_NEAR(l.pc->gameObject().position().x - p.position().x, offset, 0.05f);
  // Walking along it: the player moves at walking speed over the ground,
  // not at walking speed plus the platform's.
  l.w.press(eng::Key::Right);
  // A few frames pass before measuring, so that the key press has taken effect and the start of
  // the walk is not counted.
  l.w.frames(6);
  const float x0 = l.pc->gameObject().position().x;
  l.w.runner.runSeconds(0.2f);
  ASSERT_TRUE(h->collidesWithPlayer);
  const float walked = l.pc->gameObject().position().x - x0;
  EXPECT_NEAR(walked, l.pc->moveVelocitySlow * 0.2f, 0.4f);
  // With a platform speed of 6, being carried as well would add 6 * 0.2 = 1.2 units. The limit is
  // then 0.7 above pure walking, which leaves room for the 0.4 tolerance and still catches the
  // sum.
  EXPECT_LT(walked, (l.pc->moveVelocitySlow + speed) * 0.2f - 0.5f);
}

TEST(Platforms, AVerticalPlatformRisesToSevenAndHandsItsDownwardSpeedToThePlayerAtTheTurn) {
  BlockLevel l;
  eng::GameObject& p = l.engine().instantiate(PlatformTemplates::Vertical(assets()), {6, -4, 0});
  auto* v = p.getComponent<MovingPlatformVertical>();
  standOn(l, p, 1.5f);
  // goUp turns false at the top, so the run stops right at the turn, where the speed is handed
  // over.
  ASSERT_TRUE(l.w.runner.runUntil([&] { return !v->goUp; }, 400));
  EXPECT_NEAR(p.position().y, MovingPlatformVertical::kTop, 0.2f);
  // The player goes down with it at once instead of floating on.
  EXPECT_LT(l.pc->GetYVelocity(), -v->VerticalVelocity + 1.5f);
  float lowest = 100;
  ASSERT_TRUE(l.w.runner.runUntil(
      [&] {
        // The height is sampled inside the condition because it is evaluated while the world runs,
        // so the lowest point before the turn is caught as well.
        lowest = std::min(lowest, p.position().y);
        return v->goUp;
      },
      400));
  EXPECT_NEAR(lowest, -4, 0.2f);
}

TEST(Platforms, AZigZagPlatformClimbsFourLegsBetweenItsColumnsAndComesBack) {
  BlockLevel l;
  eng::GameObject& p = l.engine().instantiate(PlatformTemplates::ZigZag(assets()), {10, -5, 0});
  auto* z = p.getComponent<MovingPlatformZigZag>();
  l.w.frames(1);
  // The given x is the middle of the path. On its first frame the platform moves half its distance
  // to the left, and the path then runs between initX and initX + distance.
  EXPECT_FLOAT_EQ(p.position().x, 10 - z->distance / 2);
  float lo = 100, hi = -100, left = 100, right = -100;
  std::set<int> directions;
  for (int i = 0; i < 60 * 8; ++i, l.w.frames(1)) {
    lo = std::min(lo, p.position().y);
    hi = std::max(hi, p.position().y);
    left = std::min(left, p.position().x);
    right = std::max(right, p.position().x);
    directions.insert(z->direction);
  }
  // Four legs up and four legs down each have their own direction value, so a full round trip
  // shows eight.
  EXPECT_EQ(directions.size(), 8u);
  // Each leg climbs by one distance, so four of them end at -5 + 4 * distance.
  EXPECT_NEAR(hi, -5 + 4 * z->distance, 0.2f);
  EXPECT_NEAR(lo, -5, 0.2f);
  EXPECT_NEAR(left, z->initX, 0.2f);
  EXPECT_NEAR(right, z->initX + z->distance, 0.2f);
}

TEST(Platforms, AColumnPlatformThatDropsOutComesBackAboveTheTopmostOne) {
  BlockLevel l;
  eng::GameObject& c = l.engine().instantiate(PlatformTemplates::Column(assets()), {12, 0, 0});
  auto* column = c.getComponent<MovingPlatformVerticalMultiMain>();
  l.w.frames(2);
  // An ASSERT, because the loop below indexes smalls by this count. The platforms start 7.8 apart
  // from 14 downwards: 14, 6.2, -1.6 and so on.
  ASSERT_EQ(column->smalls.size(), static_cast<std::size_t>(PlatformTemplates::kColumnPlatforms));
  for (int i = 0; i < PlatformTemplates::kColumnPlatforms; ++i)
    EXPECT_NEAR(column->smalls[static_cast<std::size_t>(i)]->gameObject().position().y, 14 - 7.8f * i, 0.15f);
  MovingPlatformVerticalMultiSub* lowest = column->smalls.back().get();
  MovingPlatformVerticalMultiSub* top = column->smalls.front().get();
  // The platforms move downwards, so finding the lowest one above 0 is taken as the sign that it
  // has come back at the top.
  ASSERT_TRUE(l.w.runner.runUntil([&] { return lowest->gameObject().position().y > 0; }, 400));
  EXPECT_EQ(column->last.get(), lowest);
  // It must return exactly one spacing above the former topmost platform, so the column keeps its
  // even gaps.
  EXPECT_NEAR(lowest->gameObject().position().y - top->gameObject().position().y, lowest->spacing, 0.15f);
}

TEST(Platforms, TheWheelsSeatsPassTheEightCornersAQuarterTurnApart) {
  BlockLevel l;
  eng::GameObject& hub = l.engine().instantiate(PlatformTemplates::Wheel(assets()), {12, 0, 0});
  const auto seats = hub.getComponentsInChildren<Moving_Platform_Big>();
  ASSERT_EQ(seats.size(), 4u);
  const float r = seats[0]->distance;
  // Corners are counted in thirds of the radius, which makes them whole numbers: (-3, 0) is the
  // far left and (-2, 2) the upper left, two thirds of the radius along each axis.
  const float t = r / 3;
  const std::set<std::pair<int, int>> corners{{-3, 0}, {-2, 2}, {0, 3}, {2, 2}, {3, 0}, {2, -2}, {0, -3}, {-2, -2}};
  std::set<std::pair<int, int>> passed;
  int lastDirection = seats[0]->direction;
  for (int i = 0; i < 60 * 8; ++i) {
    l.w.frames(1);
    const eng::Vec3 local = seats[0]->gameObject().position() - hub.position();
    // The direction changes only at a corner, so that is the moment to compare the position with
    // the corner table.
    if (seats[0]->direction != lastDirection) {
      lastDirection = seats[0]->direction;
      // Snapped to a corner this step, or moved on from it by at most a step.
      const std::pair<int, int> k{static_cast<int>(std::lround(local.x / t)), static_cast<int>(std::lround(local.y / t))};
      EXPECT_TRUE(corners.count(k)) << local.x << "," << local.y;
      EXPECT_NEAR(local.x, k.first * t, 0.25f);
      EXPECT_NEAR(local.y, k.second * t, 0.25f);
      passed.insert(k);
    }
    // Each seat is the one before it turned a quarter clockwise.
    for (std::size_t s = 0; s + 1 < 4; ++s) {
      const eng::Vec3 a = seats[s]->gameObject().position() - hub.position();
      const eng::Vec3 b = seats[s + 1]->gameObject().position() - hub.position();
      // A quarter turn clockwise takes (x, y) to (y, -x). With seat s at the far left, (-3, 0),
      // the next seat must be at the top, (0, 3).
      ASSERT_NEAR(b.x, a.y, 0.3f) << i;
      ASSERT_NEAR(b.y, -a.x, 0.3f) << i;
    }
  }
  // Comparing whole sets shows that no corner was skipped during the run.
  EXPECT_EQ(passed, corners);
}

TEST(Platforms, AFallingPlatformDropsAMomentAfterThePlayerStepsOnIt) {
  BlockLevel l;
  eng::GameObject& p = l.engine().instantiate(PlatformTemplates::Gravity(assets()), {6, -3, 0});
  // The handle turns false once the object is destroyed. The plain reference p cannot show that
  // and must not be used afterwards.
  eng::Handle<eng::GameObject> h(p);
  auto* body = p.getComponent<eng::Rigidbody2D>();
  l.pc->gameObject().setPosition({7.5f, -2.5f, 0});
  ASSERT_TRUE(l.w.runner.runUntil([&] { return p.getComponent<Platform_Gravity>()->isInvoking("setDynamicBody"); }, 30));
  // During the delay the platform must still hold the player; it becomes dynamic only when the
  // pending call runs.
  EXPECT_TRUE(body->isKinematic());
  l.w.runner.runSeconds(0.07f);
  EXPECT_TRUE(body->isDynamic());
  const float y0 = p.position().y;
  l.w.runner.runSeconds(0.1f);
  EXPECT_LT(p.position().y, y0 - 0.05f);
  // Once out of the level it is gone.
  p.setPosition({6, -20, 0});
  l.w.frames(2);
  EXPECT_FALSE(h);
}

// leaves moves the player away once the press has begun, dead marks them dead before they touch
// it, and launched is the expected outcome.
struct TrampolineCase {
  const char* name;
  bool leaves;
  bool dead;
  bool launched;
};

TEST(Trampoline, ThrowsThePlayerStraightUpOnlyWhenTheirFeetAreStillOnIt) {
  const TrampolineCase cases[] = {{"stays", false, false, true}, {"walks off", true, false, false},
                                  {"dead", false, true, false}};
  for (const TrampolineCase& c : cases) {
    BlockLevel l;
    eng::GameObject& t = l.engine().instantiate(PlatformTemplates::TrampolineTemplate(assets()),
                                                {20, TestWorld::kGroundTop + 1, 0});
    auto* tr = t.getComponent<Trampoline>();
    // The collider moves during the press, so its resting offset is kept to check at the end that
    // it has returned.
    const eng::Vec2 rest = tr->coll->offset();
    if (c.dead) l.pc->isDead = true;
    l.pc->gameObject().setPosition({20.5f, TestWorld::kGroundTop + 1.6f, 0});
    const bool pressed = l.w.runner.runUntil([&] { return tr->started; }, 20);
    EXPECT_EQ(pressed, !c.dead) << c.name;
    // A dead player never starts the press, so there is no launch or return to follow.
    if (c.dead) continue;
    const float y0 = l.pc->gameObject().position().y;
    // The player is moved six units away from the trampoline after the press has started, so their
    // feet are no longer on it at the release.
    if (c.leaves) l.pc->gameObject().setPosition({26, TestWorld::kGroundTop + 0.5f, 0});
    float fastest = 0, vxAtLaunch = 1;
    float lowest = y0;
    while (tr->started) {
      l.w.frames(1);
      lowest = std::min(lowest, l.pc->gameObject().position().y);
    }
    // One more frame runs after the press ends, so that the throw shows in the player's velocity
    // before it is read.
    l.w.frames(1);
    fastest = l.pc->GetYVelocity();
    vxAtLaunch = l.pc->GetXVelocity();
    EXPECT_EQ(fastest > 40, c.launched) << c.name;
    if (c.launched) {
      EXPECT_EQ(vxAtLaunch, 0) << c.name;
      // The press carried the player down with it before the throw.
      EXPECT_LT(lowest, y0 - Trampoline::kPressStep * (tr->sprites.size() - 1) + 0.2f);
    }
    EXPECT_EQ(tr->coll->offset(), rest) << c.name;
  }
}

}  // namespace
