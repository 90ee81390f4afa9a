// Queries: rays, points and boxes against the colliders of the last step.
#include <cmath>

#include "tests/engine/physics/PhysicsTest.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMask) {
  auto& ground = box("Ground", {0, 0}, {10, 1});
  auto& ledge = box("Ledge", {0, 3}, {2, 0.5f}, std::nullopt, true);
  ledge.gameObject().setLayer(4);
  runner.run(1);

  // The ledge is a trigger, yet the ray still reports it: its top, at 3 + 0.25, comes before the
  // ground's at 0.5.
  const eng::RaycastHit2D hit = physics().raycast({0, 10}, {0, -1}, 20);
  EXPECT_EQ(hit.collider, &ledge);
  EXPECT_NEAR(hit.point.y, 3.25f, 1e-4);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4);

  // Clearing bit 4 drops the ledge's layer, so the ray goes on to the ground: 10 - 0.5 = 9.5.
  const eng::RaycastHit2D below = physics().raycast({0, 10}, {0, -1}, 20, ~(1 << 4));
  EXPECT_EQ(below.collider, &ground);
  EXPECT_NEAR(below.distance, 9.5f, 1e-4);
  // Five units down from y = 10 ends at y = 5, short of the ground.
  EXPECT_FALSE(physics().raycast({0, 10}, {0, -1}, 5, ~(1 << 4)));
  EXPECT_FALSE(physics().raycast({20, 10}, {0, -1}, 20));
}

TEST_F(PhysicsTest, OverlapQueriesReturnTheOldestColliderFirst) {
  auto& ground = box("Ground", {0, 0}, {10, 1});
  auto& zone = box("Zone", {1, 0}, {2, 2}, std::nullopt, true);
  runner.run(1);
  EXPECT_EQ(physics().overlapPoint({1, 0}), &ground);
  EXPECT_EQ(physics().overlapPointAll({1, 0}), (std::vector<eng::Collider2D*>{&ground, &zone}));
  // Above the ground's top at 0.5 but under the zone's at 1.
  EXPECT_EQ(physics().overlapPoint({1, 0.8f}), &zone);
  EXPECT_EQ(physics().overlapPoint({-3, 2}), nullptr);
  // This box starts at x = 3.5, past the zone's right edge at 2, so it meets the ground alone.
  EXPECT_EQ(physics().overlapBoxAll({4, 0.2f}, {1, 1}).size(), 1u);
  EXPECT_EQ(physics().overlapBox({-3, 3}, {1, 1}), nullptr);
}

TEST_F(PhysicsTest, TurnedBoxesAreTestedAsTurned) {
  auto& diamond = box("Diamond", {0, 0}, {2, 2});
  diamond.gameObject().setRotation(eng::Quat::fromEulerZ(45));
  runner.run(1);
  // The half diagonal is about 1.414, so a point is inside while |x| + |y| stays below that; 0.9 +
  // 0.9 = 1.8 is not.
  EXPECT_EQ(physics().overlapPoint({0, 1.3f}), &diamond);   // along a diagonal: inside
  EXPECT_EQ(physics().overlapPoint({0.9f, 0.9f}), nullptr);  // in the corner of its bounds
  EXPECT_NEAR(diamond.bounds().w, 2 * std::sqrt(2.f), 1e-4);
}

}  // namespace
}  // namespace physics_test
