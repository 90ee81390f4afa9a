// The cost of one frame of a busy level: 500 bodies (150 walking dynamic
// boxes with a feet trigger each, 250 static ground boxes, 100 kinematic
// movers driven by tweens), 200 scheduled calls kept pending and 200
// running tweens.
//
//   BM_Frame60Hz          engine.frame(1/60): the average frame, 0 or 1 physics steps
//   BM_FrameWithStep      engine.frame(0.02): a frame that always runs one step
//   BM_PhysicsStep        Physics2D::fixedStep alone (with the walkers' velocities set)
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using eng::BodyType;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Walks left or right and turns now and then, like a walking enemy.
struct Walker : eng::Behaviour {
  eng::Rigidbody2D* body = nullptr;
  float dir = 1;
  float turnAfter = 1;
  void start() override {
    body = gameObject().getComponent<eng::Rigidbody2D>();
    invoke("Turn", turnAfter, [this] { turn(); });
  }
  void turn() {
    dir = -dir;
    invoke("Turn", turnAfter, [this] { turn(); });
  }
  void fixedUpdate() override { body->setVelocity({2 * dir, body->velocity().y}); }
};

// Counts the ground under its feet trigger.
struct Feet : eng::Behaviour {
  int contacts = 0;
  void onTriggerEnter(eng::Collider2D&) override { ++contacts; }
  void onTriggerStay(eng::Collider2D&) override { contacts = contacts == 0 ? 1 : contacts; }
  void onTriggerExit(eng::Collider2D&) override { contacts = contacts > 0 ? contacts - 1 : 0; }
};

// Re-arms a call, keeping one pending.
struct Ticker : eng::Behaviour {
  int ticks = 0;
  void start() override { invoke("Tick", 0.5f, [this] { tick(); }); }
  void tick() {
    ++ticks;
    invoke("Tick", 0.5f, [this] { tick(); });
  }
};

eng::BoxCollider2D& addBox(GameObject& o, Vec2 size, bool trigger = false) {
  auto& c = o.addComponent<eng::BoxCollider2D>();
  c.setSize(size);
  c.setTrigger(trigger);
  return c;
}

std::unique_ptr<eng::Engine> buildWorld() {
  auto engine = std::make_unique<eng::Engine>();
  eng::Engine& e = *engine;
  for (int i = 0; i < 250; ++i) {
    GameObject& g = e.createObject("Ground");
    g.setTag("Physics");
    g.setPosition({static_cast<float>(i), 0, 0});
    g.addComponent<eng::Rigidbody2D>().setBodyType(BodyType::Static);
    addBox(g, {1, 1});
    if (i < 100) e.tweens().value(g, 0.f, 1.f, 1.5f, [](float) {}).setLoopPingPong();
  }
  for (int i = 0; i < 150; ++i) {
    GameObject& b = e.createObject("Walker");
    b.setPosition({2 + i * 1.6f, 1.5f + (i % 3) * 0.5f, 0});
    auto& rb = b.addComponent<eng::Rigidbody2D>();
    rb.setFixedRotation(true);
    addBox(b, {0.8f, 0.8f});
    auto& w = b.addComponent<Walker>();
    w.dir = i % 2 ? 1.f : -1.f;
    w.turnAfter = 0.8f + (i % 7) * 0.1f;
    GameObject& feet = e.createObject("Feet", &b);
    feet.setLocalPosition({0, -0.4f, 0});
    addBox(feet, {0.6f, 0.2f}, true);
    feet.addComponent<Feet>();
  }
  for (int i = 0; i < 100; ++i) {
    GameObject& m = e.createObject("Mover");
    m.setPosition({i * 2.5f, 6, 0});
    m.addComponent<eng::Rigidbody2D>().setBodyType(BodyType::Kinematic);
    addBox(m, {2, 0.4f});
    addBox(m, {2, 0.2f}, true).setOffset({0, 0.3f});
    e.tweens().moveX(m, i * 2.5f + 1.5f, 2).setEase(eng::Ease::InOutSine).setLoopPingPong();
    if (i < 50) m.addComponent<Ticker>();
  }
  for (int i = 0; i < 60; ++i) e.frame(1 / 60.f);  // settle
  return engine;
}

void BM_Frame60Hz(benchmark::State& state) {
  auto engine = buildWorld();
  for (auto _ : state) engine->frame(1 / 60.f);
  state.counters["objects"] = static_cast<double>(engine->objectCount());
  state.counters["tweens"] = static_cast<double>(engine->tweens().count());
}
BENCHMARK(BM_Frame60Hz)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FrameWithStep(benchmark::State& state) {
  auto engine = buildWorld();
  for (auto _ : state) engine->frame(eng::Time::kFixedDeltaTime);
}
BENCHMARK(BM_FrameWithStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The physics step alone; the walkers keep walking so the world stays awake.
void BM_PhysicsStep(benchmark::State& state) {
  auto engine = buildWorld();
  eng::Physics2D& physics = engine->system<eng::Physics2D>();
  const std::vector<Walker*> walkers = engine->findObjectsOfType<Walker>();
  for (auto _ : state) {
    for (Walker* w : walkers) w->fixedUpdate();
    physics.fixedStep(eng::Time::kFixedDeltaTime);
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
