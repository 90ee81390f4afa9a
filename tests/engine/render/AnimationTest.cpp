// Sprite cycles, keyframed screen animations and particle bursts over time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StateAnimator.h"

namespace {

class Animation : public ::testing::Test {
 protected:
  Animation() {
    for (int i = 0; i < 3; ++i) frames[i].name = std::string("f").append(std::to_string(i));
  }
  eng::Engine engine;
  eng::HeadlessRunner runner{engine, 0.05f};
  eng::Sprite frames[3];
};

TEST_F(Animation, SpriteCycleLoopsOrHoldsTheLastFrame) {
  auto& o = engine.createObject("Anim");
  auto& r = o.addComponent<eng::SpriteRenderer>();
  auto& a = o.addComponent<eng::SpriteAnimator>();
  a.frames = {&frames[0], &frames[1], &frames[2]};
  a.secondsPerFrame = 0.1f;
  std::vector<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    runner.run(1);
    seen.push_back(r.sprite->name);
  }
  // 0.05 s frames: each sprite shows for two frames, then it wraps.
  EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f1", "f2", "f2", "f0", "f0", "f1"}));

  a.loop = false;
  a.speed = 2;
  runner.run(6);
  EXPECT_EQ(r.sprite->name, "f2");
  EXPECT_TRUE(a.finished());
  a.setEnabled(false);
  a.restart();
  runner.run(4);
  EXPECT_EQ(r.sprite->name, "f0");  // disabled: frozen
}

// Animated sprites near a camera, with a cycle whose length does not
// divide the frame time evenly, so a lost or doubled step would show.
class AnimationInView : public Animation {
 protected:
  AnimationInView() {
    camera.setTag("MainCamera");
    camera.addComponent<eng::Camera>();
  }
  eng::SpriteAnimator& animated(float x, float y = 0) {
    auto& o = engine.createObject("Anim");
    o.setPosition({x, y, 0});
    o.addComponent<eng::SpriteRenderer>();
    auto& a = o.addComponent<eng::SpriteAnimator>();
    a.frames = {&frames[0], &frames[1], &frames[2]};
    a.secondsPerFrame = 0.07f;
    return a;
  }
  eng::Rect area() {
    eng::Rect r;
    EXPECT_TRUE(engine.system<eng::SpriteAnimation>().animatedArea(r));
    return r;
  }
  eng::GameObject& camera = engine.createObject("Camera");
};

TEST_F(AnimationInView, OneComingIntoViewShowsTheFrameItWouldHaveShownAllAlong) {
  auto& seen = animated(0);
  auto& far = animated(500);
  runner.run(1);
  EXPECT_EQ(far.frameIndex(), 0);
  std::vector<int> shown;
  for (int i = 0; i < 97; ++i) {
    runner.run(1);
    shown.push_back(seen.frameIndex());
  }
  EXPECT_EQ(far.frameIndex(), 0);  // out of sight: left alone
  EXPECT_GT(std::set<int>(shown.begin(), shown.end()).size(), 2u);

  // The camera and the animator it watched move to the far one.
  camera.setPosition({500, 0, 0});
  seen.gameObject().setPosition({500.5f, 0, 0});
  for (int i = 0; i < 23; ++i) {
    runner.run(1);
    EXPECT_EQ(far.frameIndex(), seen.frameIndex()) << "frame " << i;
  }
}

TEST_F(AnimationInView, OnlyAnimatorsInsideTheViewAndItsMarginAdvance) {
  runner.run(1);
  const eng::Rect r = area();
  // The margin reaches past the view on every side.
  const eng::CameraView v = camera.getComponent<eng::Camera>()->view();
  EXPECT_LT(r.x, v.left - 1);
  EXPECT_GT(r.x + r.w, v.right + 1);
  EXPECT_LT(r.y, v.bottom - 1);
  EXPECT_GT(r.y + r.h, v.top + 1);

  auto& insideRight = animated(r.x + r.w - 0.1f);
  auto& outsideRight = animated(r.x + r.w + 0.1f);
  auto& outsideLeft = animated(r.x - 0.1f);
  auto& outsideAbove = animated(0, r.y + r.h + 0.1f);
  auto& insideBelow = animated(0, r.y + 0.1f);
  runner.run(40);
  EXPECT_EQ(engine.system<eng::SpriteAnimation>().advancedLastFrame(), 2u);
  EXPECT_NE(insideRight.frameIndex() + insideBelow.frameIndex(), 0);
  EXPECT_EQ(insideRight.frameIndex(), insideBelow.frameIndex());
  EXPECT_EQ(outsideRight.frameIndex(), 0);
  EXPECT_EQ(outsideLeft.frameIndex(), 0);
  EXPECT_EQ(outsideAbove.frameIndex(), 0);
}

TEST_F(AnimationInView, OneMovedIntoViewWhileOutOfSightAnimatesAtOnce) {
  auto& moved = animated(300);
  auto& carried = animated(0);  // hangs below an object that is moved
  auto& carrier = engine.createObject("Carrier");
  carrier.setPosition({-300, 0, 0});
  carried.gameObject().setParent(&carrier, false);
  auto& control = animated(0);
  runner.run(9);
  EXPECT_EQ(moved.frameIndex(), 0);
  EXPECT_EQ(carried.frameIndex(), 0);
  // Moved by game code far from where it was filed, into the view.
  moved.gameObject().setPosition({0.25f, 0, 0});
  carrier.setPosition({0, 1, 0});
  for (int i = 0; i < 10; ++i) {
    runner.run(1);
    EXPECT_EQ(moved.frameIndex(), control.frameIndex());
    EXPECT_EQ(carried.frameIndex(), control.frameIndex());
  }
  // And out again: it keeps the frame it last showed.
  const int last = moved.frameIndex();
  moved.gameObject().setPosition({-300, 0, 0});
  runner.run(5);
  EXPECT_EQ(moved.frameIndex(), last);
  EXPECT_NE(control.frameIndex(), last);
}

TEST_F(Animation, StateAnimatorInterpolatesAndReportsCompletion) {
  auto& o = engine.createObject("Toast");
  auto& r = o.addComponent<eng::SpriteRenderer>();
  auto& a = o.addComponent<eng::StateAnimator>();
  auto& s = a.addState("Toast");
  s.position = {{0, {0, 0, 0}}, {0.2f, {10, 0, 0}}};
  s.scale = {{0, {0, 0, 1}}, {0.1f, {1, 1, 1}}};
  s.alpha = {{0.2f, 1}, {0.4f, 0}};
  std::vector<std::string> done;
  a.onComplete = [&](const std::string& name) { done.push_back(name); };
  EXPECT_FALSE(a.play("Missing"));
  engine.setTimeScale(0);  // interface animations run on real time by default
  ASSERT_TRUE(a.play("Toast"));
  EXPECT_TRUE(a.isPlaying("Toast"));
  runner.run(1);
  EXPECT_NEAR(o.localPosition().x, 2.5f, 1e-4);
  EXPECT_NEAR(o.localScale().x, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(r.color().a, 1);
  runner.run(5);  // t = 0.3
  EXPECT_NEAR(o.localPosition().x, 10, 1e-4);
  EXPECT_NEAR(r.color().a, 0.5f, 1e-4);
  EXPECT_TRUE(done.empty());
  runner.run(2);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(done, (std::vector<std::string>{"Toast"}));
  EXPECT_FLOAT_EQ(r.color().a, 0);
}

TEST_F(Animation, ParticleBurstFallsFadesAndDies) {
  auto& o = engine.createObject("Burst");
  o.setLocalPosition({0, 10, 0});
  auto& b = o.addComponent<eng::ParticleBurst>();
  b.count = 6;
  b.lifetime = 0.5f;
  b.destroyWhenDone = true;
  runner.run(1);
  EXPECT_TRUE(b.isAlive());
  EXPECT_EQ(b.aliveCount(), 6u);
  runner.run(10);
  EXPECT_EQ(engine.find("Burst"), nullptr);  // gone once every particle died
}

}  // namespace
