// Bodies are drawn between their last two physics poses: by the share of a
// step game time is past the last one, never across a teleport, and not
// at all once game code moved the object since the step.
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using physics_test::PhysicsTest;

class DrawPose : public PhysicsTest {
 protected:
  // Half a step per frame: every other frame runs a step.
  void halfStep() { engine.frame(eng::Time::kFixedDeltaTime / 2); }
};

TEST_F(DrawPose, AMovingBodyIsDrawnBetweenItsLastTwoSteps) {
  auto& b = box("b", {0, 0}, {1, 1}, eng::BodyType::Kinematic);
  body(b).setVelocity({10, 0});
  runner.run(3);
  const float stepped = pos(b).x;  // 0.6 after three steps
  halfStep();                       // no step: half way past the last one
  EXPECT_NEAR(body(b).drawnPosition().x, stepped - 0.1f, 1e-4);
  EXPECT_FLOAT_EQ(pos(b).x, stepped);  // logic stays on the step
}

TEST_F(DrawPose, ATeleportIsNotDrawnAsAMove) {
  auto& b = box("b", {0, 0}, {1, 1}, eng::BodyType::Kinematic);
  body(b).setVelocity({10, 0});
  runner.run(3);
  b.gameObject().setPosition({50, 0, 0});
  runner.run(1);  // the step starts from the new place
  halfStep();
  EXPECT_GT(body(b).drawnPosition().x, 50.f);
  EXPECT_LT(body(b).drawnPosition().x, pos(b).x);
}

TEST_F(DrawPose, MovedByGameCodeSinceTheStepItIsDrawnWhereItWasPut) {
  auto& b = box("b", {0, 0}, {1, 1}, eng::BodyType::Kinematic);
  body(b).setVelocity({10, 0});
  runner.run(3);
  b.gameObject().setPosition({7, 3, 0});
  EXPECT_EQ(body(b).drawnPosition(), (eng::Vec2{7, 3}));
}

TEST_F(DrawPose, ASpinningBodyIsDrawnTurnedBetweenItsLastTwoSteps) {
  auto& b = box("b", {0, 0}, {1, 1}, eng::BodyType::Kinematic);
  body(b).setAngularVelocity(90);
  runner.run(3);
  const float stepped = b.gameObject().rotation().eulerZ();  // 5.4 degrees
  halfStep();
  float drawn = 0;
  struct TurnProbe : eng::Subsystem {
    explicit TurnProbe(eng::Engine&) {}
    eng::GameObject* watched = nullptr;
    float* out = nullptr;
    void render() override { *out = watched->rotation().eulerZ(); }
  };
  auto& probe = engine.system<TurnProbe>();
  probe.watched = &b.gameObject();
  probe.out = &drawn;
  engine.render();
  EXPECT_NEAR(drawn, stepped - 0.9f, 1e-2);
  EXPECT_FLOAT_EQ(b.gameObject().rotation().eulerZ(), stepped);
}

// Reads positions while the frame is drawn.
struct Probe : eng::Subsystem {
  explicit Probe(eng::Engine&) {}
  std::vector<eng::GameObject*> watched;
  std::vector<eng::Vec3> seen;
  void render() override {
    for (auto* o : watched) seen.push_back(o->position());
  }
};

TEST_F(DrawPose, OffsetsCarryTheSubtreeOnceAndAreUndoneExactly) {
  auto& parentBox = box("parent", {0, 0}, {1, 1}, eng::BodyType::Kinematic);
  eng::GameObject& parent = parentBox.gameObject();
  eng::GameObject& child = engine.createObject("child", &parent);
  child.setLocalPosition({1, 0, 0});
  eng::GameObject& marker = engine.createObject("marker", &parent);
  marker.setLocalPosition({0, 1, 0});
  body(parentBox).setVelocity({10, 0});
  runner.run(3);
  halfStep();
  auto& probe = engine.system<Probe>();
  probe.watched = {&parent, &child, &marker};
  engine.setDrawOffset(marker, {0.5f, 0, 0});  // its own displacement, whatever the parent's
  const eng::Vec3 parentAt = parent.position(), childAt = child.position(), markerAt = marker.position();
  const auto versions = parent.transformVersion() + child.transformVersion() + marker.transformVersion();
  engine.render();
  ASSERT_EQ(probe.seen.size(), 3u);
  EXPECT_NEAR(probe.seen[0].x, parentAt.x - 0.1f, 1e-4);
  EXPECT_NEAR(probe.seen[1].x, childAt.x - 0.1f, 1e-4);  // carried along
  EXPECT_NEAR(probe.seen[2].x, markerAt.x + 0.5f, 1e-4);  // not added to the parent's
  EXPECT_EQ(parent.position(), parentAt);
  EXPECT_EQ(child.position(), childAt);
  EXPECT_EQ(marker.position(), markerAt);
  EXPECT_EQ(parent.transformVersion() + child.transformVersion() + marker.transformVersion(), versions);
}

}  // namespace
