// Bodies: falling, resting, drag, pauses, type switches, child colliders
// and kinematic platforms that carry what stands on them.
#include <cmath>
#include <limits>

#include "engine/core/Tween.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physics_test {
namespace {

using eng::BodyType;
using eng::Quat;
using eng::Vec2;

TEST_F(PhysicsTest, FreeFallFollowsTheFixedStepIntegration) {
  auto& falling = box("Box", {0, 10}, {1, 1}, BodyType::Dynamic);
  runner.run(50);
  // Semi-implicit Euler: y = y0 - g dt^2 n(n+1)/2 after n steps.
  EXPECT_NEAR(pos(falling).y, 10 - 9.81 * 0.02 * 0.02 * 50 * 51 / 2, 1e-3);
  EXPECT_NEAR(body(falling).velocity().y, -9.81 * 0.02 * 50, 1e-3);
}

TEST_F(PhysicsTest, BoxLandsOnStaticBoxAndRests) {
  box("Ground", {0, 0}, {10, 1});
  auto& falling = box("Box", {0, 4}, {1, 1}, BodyType::Dynamic);
  runner.run(150);
  // Resting: centres one unit apart plus Box2D's contact skin.
  EXPECT_NEAR(pos(falling).y, 1.0f, 0.03f);
  EXPECT_NEAR(pos(falling).x, 0.0f, 1e-4f);
  EXPECT_NEAR(body(falling).velocity().y, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, ASleepingBoxFallsWhenItsSupportIsMovedAway) {
  auto& block = box("Block", {0, 0}, {2, 1});
  auto& crate = box("Crate", {0, 1.1f}, {1, 1}, BodyType::Dynamic);
  runner.run(100);
  ASSERT_TRUE(body(crate).isSleeping());
  block.gameObject().setPosition({5, 0, 0});  // pulled away by game code
  runner.run(25);
  EXPECT_LT(pos(crate).y, 0.f);
}

TEST_F(PhysicsTest, CollisionEnterNamesTheOtherObjectAndItsTag) {
  auto& ground = box("Ground", {0, 0}, {10, 1});
  ground.gameObject().setTag("Physics");
  auto& falling = box("Box", {0, 3}, {1, 1}, BodyType::Dynamic);
  auto& boxLog = log(falling);
  auto& groundLog = log(ground);
  runner.run(100);
  ASSERT_EQ(boxLog.events, (std::vector<std::string>{"hit Ground"}));
  ASSERT_EQ(groundLog.events, (std::vector<std::string>{"hit Box"}));
  const eng::Collision2D& hit = boxLog.collisions[0];
  EXPECT_EQ(hit.gameObject->tag(), "Physics");
  EXPECT_EQ(hit.collider, &ground);
  EXPECT_EQ(hit.otherCollider, &falling);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4);               // from the ground towards the box
  EXPECT_GT(hit.relativeVelocity.y, 5);             // the ground comes up at the box
  EXPECT_NEAR(groundLog.collisions[0].normal.y, -1, 1e-4);
  EXPECT_GE(hit.pointCount, 1);
  EXPECT_NEAR(hit.points[0].y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, GravityScaleZeroAndDrag) {
  auto& floating = box("Box", {0, 0}, {1, 1}, BodyType::Dynamic);
  body(floating).setGravityScale(0);
  body(floating).setLinearDrag(1);
  body(floating).setVelocity({10, 0});
  runner.run(50);
  // Box2D damps by 1 / (1 + dt * drag) per step.
  EXPECT_NEAR(body(floating).velocity().x, 10 / std::pow(1.02, 50), 1e-3);
  EXPECT_FLOAT_EQ(pos(floating).y, 0);
}

TEST_F(PhysicsTest, MassIsOneUnlessSetOrTakenFromDensity) {
  auto& crate = box("Crate", {0, 0}, {2, 1}, BodyType::Dynamic);
  body(crate).setGravityScale(0);
  runner.run(1);
  EXPECT_FLOAT_EQ(body(crate).mass(), 1);
  body(crate).addImpulse({4, 10});
  EXPECT_EQ(body(crate).velocity(), (Vec2{4, 10}));
  body(crate).setMass(4);
  body(crate).addImpulse({4, 0});
  EXPECT_FLOAT_EQ(body(crate).velocity().x, 5);
  crate.setDensity(3);
  body(crate).useAutoMass();
  runner.run(1);  // the fixture is rebuilt with the new density
  EXPECT_NEAR(body(crate).mass(), 6, 0.1);  // area 2 (and Box2D's skin) times density 3
}

TEST_F(PhysicsTest, SpinIsWrittenBackKeepingTheMirror) {
  auto& spinner = box("Spinner", {0, 0}, {1, 1}, BodyType::Dynamic);
  spinner.gameObject().setRotation(Quat{0, 1, 0, 0});  // facing left
  body(spinner).setGravityScale(0);
  body(spinner).setAngularVelocity(90);
  runner.run(50);
  const Quat r = spinner.gameObject().rotation();
  EXPECT_NEAR(r.eulerZ(), 90, 0.01);
  EXPECT_NEAR(r.rotate({1, 0, 0}).y, -1, 1e-4);  // x axis still mirrored: it points down after a quarter turn
}

TEST_F(PhysicsTest, PauseKeepsVelocityAndPosition) {
  auto& moving = box("Box", {0, 0}, {1, 1}, BodyType::Dynamic);
  body(moving).setGravityScale(0);
  body(moving).setVelocity({3, 1});
  runner.run(10);
  const Vec2 at = pos(moving);
  engine.setTimeScale(0);
  runner.run(30);
  EXPECT_EQ(pos(moving), at);
  EXPECT_EQ(body(moving).velocity(), (Vec2{3, 1}));
  engine.setTimeScale(1);
  runner.run(1);
  EXPECT_NEAR(pos(moving).x, at.x + 0.06f, 1e-4);
}

TEST_F(PhysicsTest, SwitchingBodyTypeKeepsContactsSane) {
  box("Ground", {0, 0}, {10, 1});
  auto& crate = box("Crate", {0, 1.1f}, {1, 1}, BodyType::Dynamic);
  auto& feet = box("Feet", {0, 0.6f}, {0.8f, 0.2f}, std::nullopt, true, &crate.gameObject());
  auto& crateLog = log(crate);
  auto& feetLog = log(feet);
  runner.run(50);
  ASSERT_EQ(crateLog.count("hit Ground"), 1);

  // Switched and back within one frame: the contact just goes on.
  body(crate).setBodyType(BodyType::Kinematic);
  body(crate).setBodyType(BodyType::Dynamic);
  runner.run(10);
  EXPECT_EQ(crateLog.count("hit Ground"), 1);
  const float restY = pos(crate).y;

  // Kinematic for a while: it hangs where it is, the trigger keeps touching.
  body(crate).setBodyType(BodyType::Kinematic);
  runner.run(20);
  EXPECT_NEAR(pos(crate).y, restY, 1e-4);
  body(crate).setBodyType(BodyType::Dynamic);
  runner.run(20);
  EXPECT_NEAR(pos(crate).y, restY, 0.01f);
  EXPECT_EQ(crateLog.count("hit Ground"), 2);  // kinematic bodies do not touch static ones
  EXPECT_EQ(feetLog.count("enter Ground"), 1);
  EXPECT_EQ(feetLog.count("exit Ground"), 0);
  EXPECT_EQ(feetLog.count("stay Ground"), 99);
}

TEST_F(PhysicsTest, ChildColliderMovesWithItsParentBodyAndMirrors) {
  box("Ground", {0, -3}, {40, 1});
  auto& hull = box("Hull", {0, 0}, {1, 1}, BodyType::Dynamic);
  body(hull).setFixedRotation(true);
  // A child collider one unit right and down, offset a further half unit right.
  auto& arm = box("Arm", {1, -1}, {0.5f, 0.5f}, std::nullopt, false, &hull.gameObject());
  arm.setOffset({0.5f, 0});
  runner.run(1);
  EXPECT_EQ(arm.attachedRigidbody(), &body(hull));
  EXPECT_NEAR(arm.bounds().x + arm.bounds().w / 2, 1.5f, 1e-3);

  hull.gameObject().setPosition({5, 0, 0});
  hull.gameObject().setRotation(Quat{0, 1, 0, 0});  // facing left mirrors x
  runner.run(1);
  EXPECT_NEAR(arm.bounds().x + arm.bounds().w / 2, 5 - 1.5f, 1e-3);

  runner.run(100);  // the arm is part of the body: the body lands on it
  EXPECT_NEAR(arm.bounds().y, -2.5f, 0.03f);
  EXPECT_NEAR(pos(hull).y, arm.gameObject().position().y + 1, 1e-4);
  EXPECT_NEAR(arm.bounds().x + arm.bounds().w / 2, 5 - 1.5f, 1e-2);
}

TEST_F(PhysicsTest, KinematicPlatformMovedByATweenCarriesABox) {
  eng::HeadlessRunner frames{engine};  // 60 Hz frames: 0 or 1 steps each
  auto& platform = box("Platform", {0, 0}, {4, 0.5f}, BodyType::Kinematic);
  auto& crate = box("Crate", {0, 0.8f}, {1, 1}, BodyType::Dynamic);
  platform.setFriction(1);
  crate.setFriction(1);
  frames.runSeconds(0.5f);
  const Vec2 offset = pos(crate) - pos(platform);

  engine.tweens().moveX(platform.gameObject(), 3, 2).setEase(eng::Ease::InOutQuad);
  frames.runSeconds(2.5f);
  EXPECT_NEAR(pos(platform).x, 3, 1e-4);
  EXPECT_NEAR(pos(crate).x - pos(platform).x, offset.x, 0.001f);

  engine.tweens().moveY(platform.gameObject(), 2, 1).setEase(eng::Ease::InOutQuad);
  frames.runSeconds(1.5f);
  EXPECT_NEAR(pos(crate).y - pos(platform).y, offset.y, 0.05f);
  EXPECT_EQ(body(platform).velocity(), (Vec2{0, 0}));  // the move was the tween's, not a velocity
}

}  // namespace
}  // namespace physics_test

namespace physics_test {

// Sizes and places that Box2D would assert on stay out of its world: the
// run goes on, and every other box behaves as before.
TEST_F(PhysicsTest, BoxesOfUnusableSizeOrPlaceTakeNoPartAndHurtNothing) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  box("Ground", {0, 0}, {20, 1});
  box("Infinite", {0, 5}, {inf, 1});
  box("NotANumber", {nan, 0}, {1, 1});
  box("Huge", {0, -5}, {4e9f, 4e9f});
  box("FarAway", {3e9f, 0}, {1, 1});
  auto& falling = box("Falling", {0, 3}, {1, 1}, eng::BodyType::Dynamic);
  runner.run(200);
  EXPECT_NEAR(pos(falling).y, 1.0f, 0.05f) << "rests on the ground, untouched by the others";
}

}  // namespace physics_test
