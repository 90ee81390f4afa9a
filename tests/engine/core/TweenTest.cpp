// Tween timing, easing, loops, completions and their end with the object.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Colorable.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"

namespace {

using eng::Engine;
using eng::GameObject;
using eng::Vec3;

// Steps tweens in frames of 0.1 s and checks the values they write to objects, when their
// completion callbacks run and how they end. A test starts a tween through engine.tweens(), chains
// options such as a delay, a loop or a callback, then runs a counted number of frames, so ten
// frames make a 1 s tween complete. Most positions are compared with a small tolerance because
// they are sums of float steps. The later tests cover cancelling, destroying the object before or
// during a frame, and fading through the Colorable interface.
class Tweens : public ::testing::Test {
 protected:
  Engine engine;
  eng::HeadlessRunner runner{engine, 0.1f};
  GameObject& obj = engine.createObject("obj");
};

TEST_F(Tweens, LinearMoveReachesItsTargetOnTimeAndCompletesOnce) {
  int completions = 0;
  engine.tweens().moveTo(obj, {10, 4, 0}, 1.0f).setOnComplete([&] { ++completions; });
  runner.run(5);
  EXPECT_NEAR(obj.position().x, 5, 1e-4);
  EXPECT_NEAR(obj.position().y, 2, 1e-4);
  runner.run(4);
  EXPECT_EQ(completions, 0);
  runner.run(1);
  // Compared exactly, unlike the halfway values: the final step must land on the target itself,
  // with no rounding left over.
  EXPECT_EQ(obj.position(), (Vec3{10, 4, 0}));
  EXPECT_EQ(completions, 1);
  runner.run(5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(engine.tweens().isTweening(obj));
}

TEST_F(Tweens, DelayAndStartValueTakenWhenTheTweenBegins) {
  engine.tweens().moveBy(obj, {0, -4, 0}, 1.0f).setDelay(0.5f);
  runner.run(2);
  obj.setPosition({0, 10, 0});  // moved before the tween begins
  runner.run(3);                // delay over, 0 s into the tween
  // The move is relative to where the object stands when the delay ends: from y = 10 it goes down
  // by 4 to 6, not from 0 to -4.
  EXPECT_NEAR(obj.position().y, 10, 1e-4);
  runner.run(10);
  EXPECT_NEAR(obj.position().y, 6, 1e-4);
}

TEST_F(Tweens, EasingsStartAtZeroEndAtOne) {
  using eng::Ease;
  for (Ease e : {Ease::Linear, Ease::OutCubic, Ease::InOutExpo, Ease::InOutSine, Ease::OutBack, Ease::OutBounce,
                 Ease::InQuad, Ease::OutQuad}) {
    EXPECT_NEAR(eng::ease(e, 0), 0, 1e-5);
    EXPECT_NEAR(eng::ease(e, 1), 1, 1e-5);
  }
  EXPECT_GT(eng::ease(Ease::OutCubic, 0.5f), 0.8f);  // fast start
  EXPECT_NEAR(eng::ease(Ease::InOutExpo, 0.5f), 0.5f, 1e-5);
}

TEST_F(Tweens, PingPongGoesThereAndBackThenCompletes) {
  bool done = false;
  // The 2 counts round trips. Each leg takes 0.5 s, or five frames, so two trips are four legs and
  // end after 20 frames; after ten the object is back at 0 but not done.
  engine.tweens().moveX(obj, 2, 0.5f).setLoopPingPong(2).setOnComplete([&] { done = true; });
  runner.run(5);
  EXPECT_NEAR(obj.position().x, 2, 1e-4);
  runner.run(5);
  EXPECT_NEAR(obj.position().x, 0, 1e-4);
  EXPECT_FALSE(done);
  runner.run(10);
  EXPECT_NEAR(obj.position().x, 0, 1e-4);
  EXPECT_TRUE(done);
}

TEST_F(Tweens, EndlessSpinKeepsTurningAndPathPassesThroughItsPoints) {
  engine.tweens().rotateAround(obj, 360, 1.0f).setLoopClamp();
  runner.run(22);  // 2.2 turns
  // 2.2 turns are 792 degrees; less two full turns of 360 that leaves 72.
  EXPECT_NEAR(obj.rotation().eulerZ(), 72, 1e-2);
  EXPECT_TRUE(engine.tweens().isTweening(obj));

  GameObject& flyer = engine.createObject("flyer");
  engine.tweens().movePath(flyer, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 1.0f);
  runner.run(5);
  // Halfway through the time the flyer is at the middle one of its three points.
  EXPECT_NEAR(flyer.position().x, 1, 1e-3);
  EXPECT_NEAR(flyer.position().y, 2, 1e-3);
}

TEST_F(Tweens, ValueTweenFeedsItsCallbackAndCancelStopsEverything) {
  // Starts outside the tween's range of 0 to 100, so a callback that never ran would show.
  float seen = -1;
  engine.tweens().value(obj, 0, 100, 1.0f, [&](float v) { seen = v; });
  engine.tweens().moveX(obj, 5, 1.0f);
  runner.run(3);
  EXPECT_NEAR(seen, 30, 1e-3);
  engine.tweens().cancel(obj);
  runner.run(3);
  EXPECT_NEAR(seen, 30, 1e-3);
  // Cancelling leaves the object where it was: three of ten frames towards 5 is 1.5, with no jump
  // to the start or the target.
  EXPECT_NEAR(obj.position().x, 1.5f, 1e-4);
}

TEST_F(Tweens, DestroyingTheObjectEndsItsTweensSilently) {
  int completions = 0;
  GameObject& doomed = engine.createObject("doomed");
  engine.tweens().moveTo(doomed, {1, 1, 0}, 0.3f).setOnComplete([&] { ++completions; });
  engine.destroy(doomed);
  runner.run(5);
  EXPECT_EQ(completions, 0);
  // The tween is removed from the list as well as kept from completing.
  EXPECT_EQ(engine.tweens().count(), 0u);
}

// Destroyed during a frame's update, before tweens step: the tween due to
// finish in that frame neither moves the object nor completes.
struct DestroyInUpdate : eng::Behaviour {
  void update() override { engine().destroy(gameObject()); }
};

TEST_F(Tweens, ATweenOfAnObjectDestroyedThisFrameStopsAtOnce) {
  int completions = 0;
  GameObject& doomed = engine.createObject("doomed");
  // Lasts exactly one frame, so it would finish in the same frame in which update() destroys the
  // object.
  engine.tweens().moveTo(doomed, {1, 1, 0}, 0.1f).setOnComplete([&] { ++completions; });
  doomed.addComponent<DestroyInUpdate>();
  runner.run(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

struct Tint : eng::Component, eng::Colorable {
  eng::Color c = eng::Color::white();
  eng::Color color() const override { return c; }
  void setColor(eng::Color v) override { c = v; }
};

TEST_F(Tweens, AlphaFadesTheObjectAndItsChildren) {
  auto& own = obj.addComponent<Tint>();
  auto& kid = engine.createObject("kid", &obj).addComponent<Tint>();
  // The child starts at half alpha to show that each object fades from its own value: halfway to 0
  // it is at 0.25 while the parent is at 0.5. Its red must stay untouched.
  kid.c = {1, 0, 0, 0.5f};
  engine.tweens().alpha(obj, 0, 1.0f);
  runner.run(5);
  EXPECT_NEAR(own.c.a, 0.5f, 1e-4);
  EXPECT_NEAR(kid.c.a, 0.25f, 1e-4);
  EXPECT_EQ(kid.c.r, 1);
}

}  // namespace
