// Ground built from separate one-unit boxes side by side (map ground cut
// into pieces, a row of bricks): the player walks and runs across the
// joints both ways, small and big, without catching on a box's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/level/BlockTemplates.h"
#include "tests/game/GameSceneParts.h"
#include "tests/game/TestWorld.h"

namespace {

using eng::Key;

constexpr float kFloorLeft = 10, kFloorRight = 90;

enum class Floor { Boxes, Bricks };

void buildFloor(TestWorld& w, Floor kind) {
  for (float x = kFloorLeft; x < kFloorRight; x += 1) {
    if (kind == Floor::Boxes)
      w.solid(x, TestWorld::kGroundTop, 1, 1);
    else
      w.engine.instantiate(BlockTemplates::BreakBlock(GameAssets::Get()), {x, TestWorld::kGroundTop, 0});
  }
}

struct Pass {
  float reached;      // farthest x the walk got to
  int stalls;         // stretches of the walk in which the player hardly moved
  float stalledAt;    // where the first stall happened
};

/// Holds the direction key (and the run key) for `frames` frames, noting
/// every stretch of six frames (five physics steps) in which the body made
/// less than half of its speed.
Pass walk(TestWorld& w, PlayerController& p, bool right, bool run, int frames) {
  w.press(right ? Key::Right : Key::Left);
  if (run) w.press(Key::Z);
  w.frames(6);  // under way
  Pass out{p.gameObject().position().x, 0, NAN};
  for (int i = 0; i < frames; i += 6) {
    const float before = p.gameObject().position().x;
    w.frames(6);
    const float x = p.gameObject().position().x;
    if (std::fabs(x - before) < 0.5f * p.moveVelocity * 0.1f) {
      if (out.stalls++ == 0) out.stalledAt = x;
    }
    out.reached = right ? std::max(out.reached, x) : std::min(out.reached, x);
  }
  w.release(right ? Key::Right : Key::Left);
  if (run) w.release(Key::Z);
  w.frames(30);
  return out;
}

TEST(GroundSeams, ThePlayerCrossesJointsBetweenOneUnitBoxesWalkingAndRunningBothWays) {
  for (const Floor kind : {Floor::Boxes, Floor::Bricks}) {
    for (const int lifes : {1, 2}) {
      for (const bool run : {false, true}) {
        // Different starting points put the joints at different places
        // within a fixed step.
        for (const float start : {50.f, 50.13f, 50.37f, 50.71f}) {
          const std::string what = std::string(kind == Floor::Boxes ? "boxes" : "bricks") +
                                   (lifes == 2 ? " big" : " small") + (run ? " running" : " walking") +
                                   " from " + std::to_string(start);
          TestWorld w;
          test::GameSceneParts scene(w);
          // A map too short to scroll: the scroll bound that follows the
          // player right stays at 0 and leaves the whole row to the walk back.
          GameManager::Instance().mapBoundsMax = 20;
          buildFloor(w, kind);
          PlayerController& p = w.spawn(start, TestWorld::kGroundTop + 1);
          if (lifes == 2) {
            p.IncreaseLifeTo(2);
            w.frames(60);
          }
          ASSERT_GT(p.feetContact, 0) << what;
          const int frames = run ? 60 : 100;  // about 17 units either way
          const Pass r = walk(w, p, true, run, frames);
          EXPECT_EQ(r.stalls, 0) << what << ": right, first stall at x = " << r.stalledAt;
          EXPECT_GT(r.reached, start + 15) << what;
          const float back = p.gameObject().position().x;
          const Pass l = walk(w, p, false, run, frames);
          EXPECT_EQ(l.stalls, 0) << what << ": left, first stall at x = " << l.stalledAt;
          EXPECT_LT(l.reached, back - 15) << what;
        }
      }
    }
  }
}

}  // namespace
