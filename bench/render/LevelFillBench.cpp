// Pixels filled per frame in every shipped level, as a 1280x720 window
// draws it: BM_LevelFill/N builds level N headless, lets the get-ready
// screen pass, leads the camera across the whole level and counts each
// view (interface included). Counters: `overdraw` (the worst view, in
// screens of pixels; the goal is at most 2.5), `overdrawStart` (the first
// view), `overdrawMean`. The time is one counted frame at the level's
// start: the engine's own drawing work (culling, geometry, batching).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/game/BenchGameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "game/app/FillSurvey.h"
#include "game/app/GameScenes.h"
#include "game/core/GameManager.h"

namespace {

BenchGameSetup& setup() {
  static BenchGameSetup s("wobbleton-bench-fill.db");
  return s;
}

void BM_LevelFill(benchmark::State& state) {
  setup();
  const int level = static_cast<int>(state.range(0));
  eng::Engine engine;
  GameManager::Instance().CurrentLevel = level;
  RegisterGameScenes(engine, {});
  engine.loadScene("GameScene");
  eng::HeadlessRunner runner(engine);
  // A tap of Right answers the walking hint of the first level.
  runner.setBeforeFrame([&](std::int64_t f) {
    if (f == 100) engine.input().press(eng::Key::Right);
    if (f == 102) engine.input().release(eng::Key::Right);
  });
  runner.run(150);
  for (auto _ : state) benchmark::DoNotOptimize(CountViewFill(engine));
  const FillSurvey survey = SurveyLevelFill(engine);
  state.counters["overdraw"] = survey.worst;
  state.counters["overdrawStart"] = survey.first;
  state.counters["overdrawMean"] = survey.mean;
  state.counters["views"] = survey.views;
  if (!survey.reachedEnd) state.SkipWithError("the camera did not reach the level's end");
}

BENCHMARK(BM_LevelFill)->DenseRange(1, 80)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
