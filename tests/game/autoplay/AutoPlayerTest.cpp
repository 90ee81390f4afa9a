// The autoplayer's movement model against the real player, and the
// autoplayer itself driving the real player over a pit, a wall and past an
// enemy with nothing but key presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/MovementModel.h"
#include "tests/game/TestWorld.h"

namespace {

using eng::Key;

struct JumpCase {
  const char* what;
  int holdFrames;  // frames the jump key stays down
};

class ModelMatchesPlayer : public testing::TestWithParam<JumpCase> {};

// The real player walks right, jumps and lands on flat ground: the model,
// given the same gravity and speeds, must rise as high and land as far.
TEST_P(ModelMatchesPlayer, InHeightAndLength) {
  TestWorld w;
  PlayerController& p = w.player(5);
  w.press(Key::Right);
  w.frames(20);
  const eng::Vec3 start = p.gameObject().position();
  w.tap(Key::Space);
  float peak = start.y, landedX = start.x;
  bool airborne = false;
  for (int i = 1; i < 200; ++i) {
    if (i == GetParam().holdFrames) w.release(Key::Space);
    w.frames(1);
    const eng::Vec3 at = p.gameObject().position();
    peak = std::max(peak, at.y);
    if (at.y > start.y + 0.1f) airborne = true;
    if (airborne && at.y <= start.y + 0.01f) {
      landedX = at.x;
      break;
    }
  }
  autoplay::MovementParams params;
  params.gravity = w.engine.system<eng::Physics2D>().gravity().y * p.rigid->gravityScale();
  params.walkSpeed = p.moveVelocity;
  const autoplay::MovementModel model(params);
  const int holdSteps = static_cast<int>(std::lround(GetParam().holdFrames / 60.0 / params.dt));
  const autoplay::Envelope e = model.measure(holdSteps);
  EXPECT_NEAR(e.apexHeight, peak - start.y, 0.4f);
  EXPECT_NEAR(e.flatLength, landedX - start.x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Jumps, ModelMatchesPlayer,
                         testing::Values(JumpCase{"tap", 2}, JumpCase{"half", 12}, JumpCase{"held", 90}),
                         [](const testing::TestParamInfo<JumpCase>& i) { return std::string(i.param.what); });

// A still enemy standing on the ground: a trigger tagged "Enemy".
void enemyAt(TestWorld& w, float x) {
  eng::GameObject& e = w.engine.createObject("Hedgehog");
  e.setTag("Enemy");
  e.setPosition({x, TestWorld::kGroundTop + 0.4f, 0});
  auto& box = e.addComponent<eng::BoxCollider2D>();
  box.setSize({0.8f, 0.8f});
  box.setTrigger(true);
}

TEST(AutoPlayer, CrossesAPitAWallAndAnEnemyWithKeysAlone) {
  TestWorld w;
  w.solid(-10, TestWorld::kGroundTop, 30, 8);  // to x 20, then a 4-tile pit
  w.solid(24, TestWorld::kGroundTop, 200, 8);
  w.solid(36, TestWorld::kGroundTop + 3, 2, 3);  // a wall three tiles tall
  PlayerController& p = w.spawn(5, TestWorld::kGroundTop + 0.5f);
  enemyAt(w, 48);

  autoplay::AutoPlayer player(w.engine);
  w.runner.setBeforeFrame([&](std::int64_t) { player.apply(w.engine.input()); });
  float furthest = 0;
  for (int i = 0; i < 600 && !p.isDead; ++i) {
    w.frames(1);
    furthest = std::max(furthest, p.gameObject().position().x);
  }
  EXPECT_FALSE(p.isDead);
  EXPECT_GT(furthest, 60);
  EXPECT_EQ(player.tally().deaths, 0);
  EXPECT_GE(player.tally().enemiesPassed, 1);
}

TEST(AutoPlayer, StandsStillRatherThanWalkIntoAPitItCannotJump) {
  TestWorld w;
  w.solid(-10, TestWorld::kGroundTop, 30, 8);  // ground ends at x 20; nothing beyond
  PlayerController& p = w.spawn(5, TestWorld::kGroundTop + 0.5f);
  autoplay::AutoPlayer player(w.engine);
  w.runner.setBeforeFrame([&](std::int64_t) { player.apply(w.engine.input()); });
  w.frames(300);
  EXPECT_FALSE(p.isDead);
  EXPECT_LT(p.gameObject().position().x, 20);
}

}  // namespace
