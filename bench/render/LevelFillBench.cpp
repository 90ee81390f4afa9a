// Pixels filled per frame in every shipped level, as a 1280x720 window
// draws it: BM_LevelFill/N builds level N headless, counts every frame of
// its opening (the loading and get-ready screens), shows each screen and
// dialog a player can bring up over it, then leads the camera across the
// whole level and counts each view (interface included). The start-up
// overlay is there as in a run, fading each scene in. Counters, in
// screens of pixels (the goal is at most 2.5 on every frame):
// `overdraw` (the worst view of the walk), `overdrawStart` (its first
// view), `overdrawMean`, `overdrawOpening` (the worst frame of the
// opening), `overdrawScreens` (the worst frame of any screen) and one
// counter per screen with its worst frame. The time is one counted frame
// at the level's start: the engine's own drawing work (culling, geometry,
// batching). BM_MenuFill does the same for the title menu's panels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/game/BenchGameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "game/app/FillSurvey.h"
#include "game/app/GameScenes.h"
#include "game/app/StartupScene.h"
#include "game/core/GameManager.h"

namespace {

BenchGameSetup& setup() {
  static BenchGameSetup s("wobbleton-bench-fill.db");
  return s;
}

// One counter per screen with its worst frame; `overdrawScreens` the worst of all.
void countScreens(benchmark::State& state, eng::Engine& engine) {
  double worst = 0;
  for (const ScreenFill& s : SurveyScreenFill(engine)) {
    state.counters[s.screen] = s.worst;
    worst = std::max(worst, s.worst);
  }
  state.counters["overdrawScreens"] = worst;
}

void BM_LevelFill(benchmark::State& state) {
  setup();
  const int level = static_cast<int>(state.range(0));
  eng::Engine engine;
  GameManager::Instance().CurrentLevel = level;
  RegisterGameScenes(engine, {});
  BuildSceneFader(engine);
  engine.loadScene("GameScene");
  const ScreenFill opening = SurveyOpeningFill(engine);
  eng::HeadlessRunner runner(engine);
  // A tap of Right answers the walking hint of the first level.
  runner.setBeforeFrame([&](std::int64_t f) {
    if (f == 0) engine.input().press(eng::Key::Right);
    if (f == 2) engine.input().release(eng::Key::Right);
  });
  runner.run(30);
  for (auto _ : state) benchmark::DoNotOptimize(CountViewFill(engine));
  countScreens(state, engine);
  const FillSurvey survey = SurveyLevelFill(engine);
  state.counters["overdraw"] = survey.worst;
  state.counters["overdrawStart"] = survey.first;
  state.counters["overdrawMean"] = survey.mean;
  state.counters["overdrawOpening"] = opening.worst;
  state.counters["views"] = survey.views;
  if (!survey.reachedEnd) state.SkipWithError("the camera did not reach the level's end");
}

BENCHMARK(BM_LevelFill)->DenseRange(1, 80)->Unit(benchmark::kMicrosecond);

// The title menu's fade-in (`overdrawOpening`) and each panel over it: one
// counter per panel with its worst frame, `overdrawScreens` the worst of them. The time is one
// counted frame of the bare menu.
void BM_MenuFill(benchmark::State& state) {
  setup();
  eng::Engine engine;
  RegisterGameScenes(engine, {});
  BuildSceneFader(engine);
  engine.loadScene("MenuScene");
  state.counters["overdrawOpening"] = SurveyOpeningFill(engine).worst;
  eng::HeadlessRunner runner(engine);
  runner.run(60);
  for (auto _ : state) benchmark::DoNotOptimize(CountViewFill(engine));
  countScreens(state, engine);
}

BENCHMARK(BM_MenuFill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
