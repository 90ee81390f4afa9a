// A box driven sideways over boxes laid side by side slides across their
// joints, while a wall, or a step higher than the boxes' skins, still stops
// it. Without the joint rule the walker halts 0.02 short of the first joint.
#include <string>

#include "tests/engine/physics/PhysicsTest.h"

namespace physics_test {
namespace {

using eng::BodyType;

struct JointCase {
  const char* what;
  float stepHeight;  ///< of a box standing on the floor at x = 12 (0: none)
  float speed;       ///< sideways, set every step
  float stopsBefore; ///< the walker's centre must stay left of this (0: must go the whole way)
};

class JointTest : public PhysicsTest, public ::testing::WithParamInterface<JointCase> {};

TEST_P(JointTest, AWalkerCrossesJointsButNotWalls) {
  const JointCase& c = GetParam();
  // A floor of unit boxes from x = 0 to 60, its top at y = 0.
  for (int i = 0; i < 60; ++i) box("Tile" + std::to_string(i), {static_cast<float>(i) + 0.5f, -0.5f}, {1, 1});
  if (c.stepHeight > 0) box("Step", {12.5f, c.stepHeight / 2}, {1, c.stepHeight});
  auto& walker = box("Walker", {2.5f, 0.45f}, {0.8f, 0.9f}, BodyType::Dynamic);
  walker.setFriction(0);
  body(walker).setFixedRotation(true);
  runner.run(30);  // settles on the floor
  for (int i = 0; i < 150; ++i) {  // three seconds
    body(walker).setVelocity({c.speed, body(walker).velocity().y});
    runner.run(1);
  }
  if (c.stopsBefore == 0) {
    EXPECT_GT(pos(walker).x, 2.5f + 0.99f * c.speed * 3) << c.what << ": held up at a joint";
  } else {
    EXPECT_LT(pos(walker).x, c.stopsBefore) << c.what;
    EXPECT_GT(pos(walker).x, c.stopsBefore - 0.5f) << c.what << ": stopped before reaching the step";
  }
  EXPECT_GT(pos(walker).y, 0.4f) << c.what << ": sank into the floor";
}

INSTANTIATE_TEST_SUITE_P(
    Floors, JointTest,
    ::testing::Values(JointCase{"walking", 0, 4, 0}, JointCase{"running", 0, 12, 0},
                      JointCase{"into a wall", 1, 8, 12 - 0.4f + 0.05f},
                      JointCase{"into a low step", 0.2f, 8, 12 - 0.4f + 0.05f}),
    [](const auto& test) {
      std::string n = test.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

}  // namespace
}  // namespace physics_test
