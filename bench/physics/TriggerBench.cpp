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
// BM_CoinSceneBuildAndDestroy/50000 is one cold run in a fresh process:
// most of it is the first touch of the objects' memory (the kernel hands
// over fresh pages) and walks over objects far apart in memory, so its
// figures follow the machine's load; its counters split it into building,
// the first step, the destroying frame and the engine going. Ten cold runs
// at load average 12.8: 111 to 170 ms, median 127 (370 M instructions
// under callgrind, 19,800 page faults, 74 MB at the peak).
#include <benchmark/benchmark.h>

#include <chrono>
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

// Each phase's share is given as a counter (milliseconds of the one run):
// building the objects, the first step (every pair begins), the frame that
// destroys them, and the engine going.
void BM_CoinSceneBuildAndDestroy(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  const int coins = static_cast<int>(state.range(0));
  double build = 0, step = 0, destroy = 0, teardown = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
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
    const auto t1 = Clock::now();
    engine->frame(eng::Time::kFixedDeltaTime);
    const auto t2 = Clock::now();
    engine->destroy(level);
    engine->frame(eng::Time::kFixedDeltaTime);
    benchmark::DoNotOptimize(engine->objectCount());
    const auto t3 = Clock::now();
    engine.reset();
    const auto t4 = Clock::now();
    build += ms(t1 - t0);
    step += ms(t2 - t1);
    destroy += ms(t3 - t2);
    teardown += ms(t4 - t3);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["build_ms"] = build / runs;
  state.counters["step_ms"] = step / runs;
  state.counters["destroy_ms"] = destroy / runs;
  state.counters["teardown_ms"] = teardown / runs;
}
BENCHMARK(BM_CoinSceneBuildAndDestroy)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
