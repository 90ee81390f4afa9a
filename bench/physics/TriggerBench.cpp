// What trigger contacts and scene teardown cost as their number grows.
//
//   BM_TriggerStep/N         one physics step with N trigger pairs touching
//                            (coin-like triggers over still boxes; the coins
//                            handle enter and exit only). Goal: 2,000 pairs
//                            at most 60 us, 8,000 at most 250 us.
//   BM_TriggerStepStay/N     the same with a behaviour on every box that
//                            counts stays, so every pair is delivered a stay.
//   BM_CoinSceneBuildAndDestroy/N  N coins in a row, each overlapping its
//                            neighbours: build, one step, destroy them all.
//                            Goal: 50,000 coins under 200 ms.
//
// Figures on the shared 15-core machine, Release, under load from other
// builds (five runs): BM_TriggerStep/2000 13 to 20 us, /8000 63 to 110 us.
// A step walks only what changed or moves: still boxes and coins cost
// nothing, and stays are asked for only where some behaviour may hear them.
// BM_CoinSceneBuildAndDestroy/50000, one cold run each, load average 7 to 9:
// 143 to 220 ms (453 M instructions under callgrind). A coin is about
// 1.2 KB in the object pools (two objects, a collider, two behaviours), and
// a cold run spends a quarter of its time in the kernel giving the process
// fresh pages for them.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using eng::GameObject;

// Counts what touches it, like a coin waiting to be picked up.
struct CoinCounter : eng::Behaviour {
  int touches = 0;
  void onTriggerEnter(eng::Collider2D&) override { ++touches; }
  void onTriggerExit(eng::Collider2D&) override { --touches; }
};

// Hears every step of every contact.
struct StayCounter : eng::Behaviour {
  int stays = 0;
  void onTriggerStay(eng::Collider2D&) override { ++stays; }
};

// A behaviour with no contact hooks at all, as most are.
struct Idle : eng::Behaviour {};

void addBox(GameObject& o, float size, bool trigger) {
  auto& c = o.addComponent<eng::BoxCollider2D>();
  c.setSize({size, size});
  c.setTrigger(trigger);
}

std::unique_ptr<eng::Engine> buildPairs(int pairs, bool stayListeners) {
  auto engine = std::make_unique<eng::Engine>();
  for (int i = 0; i < pairs; ++i) {
    const float x = static_cast<float>(i) * 3;
    GameObject& box = engine->createObject("Box");
    box.setPosition({x, 0, 0});
    box.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Static);
    addBox(box, 1, false);
    if (stayListeners) box.addComponent<StayCounter>();
    else box.addComponent<Idle>();
    GameObject& coin = engine->createObject("Coin");
    coin.setPosition({x + 0.25f, 0.25f, 0});
    addBox(coin, 1, true);
    coin.addComponent<CoinCounter>();
    coin.addComponent<Idle>();
  }
  for (int i = 0; i < 3; ++i) engine->frame(eng::Time::kFixedDeltaTime);
  return engine;
}

void runSteps(benchmark::State& state, bool stayListeners) {
  const int pairs = static_cast<int>(state.range(0));
  auto engine = buildPairs(pairs, stayListeners);
  eng::Physics2D& physics = engine->system<eng::Physics2D>();
  const auto coins = engine->findObjectsOfType<CoinCounter>();
  int touching = 0;
  for (const CoinCounter* c : coins) touching += c->touches;
  if (touching != pairs) state.SkipWithError("the pairs do not all touch");
  for (auto _ : state) physics.fixedStep(eng::Time::kFixedDeltaTime);
  state.counters["pairs"] = touching;
}

void BM_TriggerStep(benchmark::State& state) { runSteps(state, false); }
BENCHMARK(BM_TriggerStep)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_TriggerStepStay(benchmark::State& state) { runSteps(state, true); }
BENCHMARK(BM_TriggerStepStay)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_CoinSceneBuildAndDestroy(benchmark::State& state) {
  const int coins = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto engine = std::make_unique<eng::Engine>();
    GameObject& level = engine->createObject("Level");
    for (int i = 0; i < coins; ++i) {
      GameObject& coin = engine->createObject("Coin", &level);
      coin.setPosition({static_cast<float>(i) * 0.5f, 0, 0});
      addBox(coin, 0.8f, true);
      coin.addComponent<CoinCounter>();
      GameObject& look = engine->createObject("Look", &coin);
      look.addComponent<Idle>();
    }
    engine->frame(eng::Time::kFixedDeltaTime);
    engine->destroy(level);
    engine->frame(eng::Time::kFixedDeltaTime);
    benchmark::DoNotOptimize(engine->objectCount());
  }
}
BENCHMARK(BM_CoinSceneBuildAndDestroy)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
