// Bodies at rest: a crate asleep on a block is passed over by the step
// until something wakes or moves it, and then its object follows its body
// again at once; a force acts for one step only.
#include <cctype>
#include <functional>
#include <string>

#include "tests/engine/physics/PhysicsTest.h"

namespace physics_test {
namespace {

using eng::BodyType;
using eng::Vec2;

class RestingBody;

struct RestCase {
  const char* what;
  /// Done to the sleeping crate (and the world around it) at once.
  std::function<void(RestingBody&, eng::BoxCollider2D& crate)> act;
  bool moves;  ///< the crate ends up elsewhere
};

class RestingBody : public PhysicsTest, public testing::WithParamInterface<RestCase> {
 public:
  using PhysicsTest::body;
  using PhysicsTest::box;
  using PhysicsTest::engine;
};

TEST_P(RestingBody, FollowsItsBodyAgainOnceWokenOrMoved) {
  box("Block", {0, 0}, {6, 1});
  auto& crate = box("Crate", {0, 1.1f}, {1, 1}, BodyType::Dynamic);
  runner.run(100);
  ASSERT_TRUE(body(crate).isSleeping());
  const Vec2 rest = pos(crate);
  GetParam().act(*this, crate);
  for (int i = 0; i < 60; ++i) {
    runner.run(1);
    // The object stands where its body is, every step (within the last
    // small move Box2D makes in the step it puts the body to sleep, which
    // is not written back).
    ASSERT_NEAR(pos(crate).x, body(crate).position().x, 1e-3f) << "step " << i;
    ASSERT_NEAR(pos(crate).y, body(crate).position().y, 1e-3f) << "step " << i;
  }
  const Vec2 end = pos(crate);
  EXPECT_EQ(end.x != rest.x || end.y != rest.y, GetParam().moves) << end.x << ", " << end.y;
}

const RestCase kRestCases[] = {
    {"left alone", [](RestingBody&, eng::BoxCollider2D&) {}, false},
    {"given a speed", [](RestingBody&, eng::BoxCollider2D& c) { RestingBody::body(c).setVelocity({4, 0}); }, true},
    {"pushed by a force", [](RestingBody&, eng::BoxCollider2D& c) { RestingBody::body(c).addForce({900, 0}); }, true},
    {"given an impulse", [](RestingBody&, eng::BoxCollider2D& c) { RestingBody::body(c).addImpulse({0, 6}); }, true},
    {"put in the air by game code",
     [](RestingBody&, eng::BoxCollider2D& c) { c.gameObject().setPosition({1, 4, 0}); }, true},
    {"its parent moved",
     [](RestingBody& t, eng::BoxCollider2D& c) {
       eng::GameObject& carrier = t.box("Carrier", {0, 0}, {0.1f, 0.1f}, std::nullopt,
                                                                     true).gameObject();
       c.gameObject().setParent(&carrier, true);
       carrier.setPosition({0.5f, 2, 0});
     },
     true},
    {"a box dropped on it",
     [](RestingBody& t, eng::BoxCollider2D&) {
       t.box("Dropped", {0.6f, 5}, {1, 1}, BodyType::Dynamic);
     },
     true},
    {"a platform sweeps into it",
     [](RestingBody& t, eng::BoxCollider2D&) {
       auto& sweep = t.box("Sweep", {-3, 1.2f}, {1, 1}, BodyType::Kinematic);
       RestingBody::body(sweep).setVelocity({4, 0});
     },
     true},
    {"the block under it destroyed",
     [](RestingBody& t, eng::BoxCollider2D&) { t.engine.destroy(*t.engine.find("Block")); }, true},
    {"the block under it switched off",
     [](RestingBody& t, eng::BoxCollider2D&) { t.engine.find("Block")->setActive(false); }, true},
    {"made kinematic and sent up",
     [](RestingBody&, eng::BoxCollider2D& c) {
       RestingBody::body(c).setBodyType(BodyType::Kinematic);
       RestingBody::body(c).setVelocity({0, 1});
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Table, RestingBody, testing::ValuesIn(kRestCases), [](const auto& test) {
  std::string name;
  for (const char* c = test.param.what; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

// A force given once speeds a body up for one step, not for every step after.
TEST_F(PhysicsTest, AForceActsForOneStepOnly) {
  auto& floating = box("Floating", {0, 5}, {1, 1}, BodyType::Dynamic);
  body(floating).setGravityScale(0);
  runner.run(2);
  body(floating).addForce({50, 0});  // mass 1: 50 units/s^2 for 0.02 s
  runner.run(10);
  EXPECT_NEAR(body(floating).velocity().x, 1.0f, 1e-4f);
  body(floating).addForce({-50, 0});
  runner.run(10);
  EXPECT_NEAR(body(floating).velocity().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
