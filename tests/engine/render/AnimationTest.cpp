// Sprite cycles, keyframed screen animations and particle bursts over time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Sprite.h"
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
