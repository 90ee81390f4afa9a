// Level building and headless play against the clock.
//
//   BM_ReadAndBuildLevel: read the biggest level's map and build all of it
//                         (tile layers and every object from its template).
//   BM_HeadlessLevelSecond: one second of game time (60 frames) of a level
//                         in play (the player standing at the start, the
//                         level's objects animating); compare with 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/store/SettingsStore.h"
#include "engine/tilemap/TileMapBuilder.h"
#include "engine/tmx/Loader.h"
#include "game/app/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/level/GameAssets.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapLoader.h"

namespace {

const char* kBiggestLevel = "levels/level2.tmx";

struct Setup {
  Setup() {
    eng::setLogQuiet(true);
    eng::Assets::setDataRoot(WOB_DATA_DIR);
    GameAssets::Get().Load(WOB_DATA_DIR);
    path = (std::filesystem::temp_directory_path() / "wob-bench-level.db").string();
    store = eng::SettingsStore::open(path);
    Prefs::Use(store.get());
  }
  std::string path;
  std::unique_ptr<eng::SettingsStore> store;
};

Setup& setup() {
  static Setup s;
  return s;
}

void BM_ReadAndBuildLevel(benchmark::State& state) {
  setup();
  for (auto _ : state) {
    auto engine = std::make_unique<eng::Engine>();
    GameManager::ResetForTests();
    eng::GameObject& obj = engine->createObject("MapLoader");
    auto& loader = obj.addComponent<MapLoader>();
    LevelTemplates::Configure(loader, GameAssets::Get());
    loader.overrideMap = kBiggestLevel;
    engine->buildScope([&] { loader.LoadMap(); });
    if (!loader.lastError().empty()) {
      state.SkipWithError(loader.lastError().c_str());
      break;
    }
    benchmark::DoNotOptimize(engine->objectCount());
    state.PauseTiming();  // tearing the world down is not part of building it
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReadAndBuildLevel)->Unit(benchmark::kMillisecond);

void BM_HeadlessLevelSecond(benchmark::State& state) {
  setup();
  eng::Engine engine;
  GameManager::ResetForTests();
  GameManager::Instance().CurrentLevel = 2;
  RegisterGameScenes(engine, {});
  engine.loadScene("GameScene");
  eng::HeadlessRunner runner(engine);
  runner.run(150);  // past the get-ready screen
  if (engine.time().timeScale == 0) state.SkipWithError("the level is not in play");
  const double before = engine.time().time;
  for (auto _ : state) runner.run(60);
  state.counters["objects"] = static_cast<double>(engine.objectCount());
  state.counters["game_s"] = engine.time().time - before;
  state.counters["x_realtime"] = benchmark::Counter(60.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}
// 100 s of play: less than the level timer, so the level stays in play throughout.
BENCHMARK(BM_HeadlessLevelSecond)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
