// A level with 60 enemies awake at once, spread along it as a level spreads
// them: 20 walkers turning at each other and at walls, 20 stationary
// shooters with their shots in flight, 20 shells sliding between walls,
// on three floors of pens 9 units wide. Built from the real templates.
//
//   BM_SixtyEnemiesHeadlessSecond: one second of game time (60 frames)
//       headless; x_realtime is game seconds per real second.
//   BM_SixtyEnemiesDrawnFrame: one 60 Hz frame and its draw lists handed
//       to a device that draws nothing: the game's own share of a drawn
//       frame (update, physics, animation, sorting, culling and batching),
//       not the rasterizer's pixel fill.
//
// Figures on the shared 15-core machine, Release, under load from other
// builds (five runs): 260x to 370x real time headless, about 0.08 ms per
// drawn frame. About two thirds of a step is Box2D's own step (contacts and
// the solver at 8 velocity and 3 position iterations, which set how things
// move); the engine's part around it (syncing bodies and colliders, trigger
// tracking and delivery) about a quarter; the enemies' own behaviours
// under a tenth.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/game/BenchGameSetup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyTable.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/level/GameAssets.h"
#include "game/level/PhysicsLayers.h"

namespace {

constexpr int kPerKind = 20;
/// Pens of kPenWidth units, two enemies of a kind each, side by side.
constexpr int kPens = kPerKind / 2;
constexpr float kPenWidth = 9;
constexpr float kLevelWidth = kPens * kPenWidth;

BenchGameSetup& setup() {
  static BenchGameSetup s("wob-bench-enemies.db");
  return s;
}

class EnemyLevel {
 public:
  explicit EnemyLevel(bool drawn) : runner(engine) {
    setup();
    GameManager::ResetForTests();
    GameManager::Instance().cameraWidth = 25.9f;
    auto& renderer = engine.system<eng::Renderer>();
    if (drawn) {
      renderer.setDevice(&device);
      renderer.setOutputSize({1280, 720});
    }
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setPosition({kLevelWidth / 2, 0, -10});
    auto& c = cam.addComponent<eng::Camera>();
    c.orthographicSize = 7.5f;
    c.setOrthographicProjection(-12.95f, 12.95f, -7.5f, 7.5f);
    // Three floors of pens: walkers, shooters, shells.
    for (float top : {-6.5f, -1.5f, 3.5f}) {
      solid(-1, top, kLevelWidth + 2, 1);
      for (int pen = 0; pen <= kPens; ++pen) solid(static_cast<float>(pen) * kPenWidth - 1, top + 3, 1, 3);
    }
    engine.buildScope([&] {
      for (int pen = 0; pen < kPens; ++pen)
        for (float at : {2.0f, 6.0f}) {
          const float x = static_cast<float>(pen) * kPenWidth + at;
          place("worm", x, -6.5f + 1);
          place("snowman", x, -1.5f + 1);
          place("turtle", x, 3.5f + 1);
        }
    });
    // Every enemy wakes once the camera has passed it.
    for (float x = 0; x <= kLevelWidth; x += 5) {
      cam.setPosition({x, 0, -10});
      runner.run(2);
    }
    cam.setPosition({kLevelWidth / 2, 0, -10});
    for (EnemyControllerBase* e : engine.findObjectsOfType<EnemyControllerBase>())
      if (e->canSlide) {
        e->collidesWithOtherEnemies = false;  // shells slide on, through each other
        e->DecreaseLife();
        e->Slide(static_cast<int>(e->gameObject().position().x) % 9 > 4);
      }
    runner.run(120);
  }

  void solid(float x, float top, float w, float h) {
    auto& g = engine.createObject("Ground");
    g.setTag("Physics");
    g.setLayer(PhysicsLayers::kGround);
    g.setPosition({x, top, 0});
    auto& box = g.addComponent<eng::BoxCollider2D>();
    box.setSize({w, h});
    box.setOffset({w / 2, -h / 2});
  }
  void place(const char* word, float x, float top) {
    engine.instantiate(EnemyTemplates::Enemy(*EnemyTable::Find(word), GameAssets::Get()), {x, top, 0});
  }
  int active() const {
    int n = 0;
    for (EnemyControllerBase* e : engine.findObjectsOfType<EnemyControllerBase>())
      if (e->started && !e->isDead()) ++n;
    return n;
  }

  eng::Engine engine;
  eng::HeadlessRunner runner;
  eng::RenderDevice device{nullptr};
};

void BM_SixtyEnemiesHeadlessSecond(benchmark::State& state) {
  EnemyLevel level(false);
  for (auto _ : state) level.runner.run(60);
  state.counters["awake"] = level.active();
  state.counters["x_realtime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SixtyEnemiesHeadlessSecond)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_SixtyEnemiesDrawnFrame(benchmark::State& state) {
  EnemyLevel level(true);
  for (auto _ : state) {
    level.engine.frame(1.0f / 60);
    level.engine.render();
  }
  const eng::RenderStats& drawn = level.engine.system<eng::Renderer>().stats();
  state.counters["awake"] = level.active();
  state.counters["drawables"] = drawn.drawables;
  state.counters["triangles"] = drawn.triangles;
}
BENCHMARK(BM_SixtyEnemiesDrawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
