// Level objects against the clock: a level of 200 blocks and 30 moving
// platforms.
//
//   BM_BuildObjectsLevel: build every object of the read map from the real
//                         templates (the level builder's object pass).
//   BM_ObjectsLevelSecond: one second of game time (60 frames) of that level
//                         with every platform moving and the player on the
//                         ground; compare with 1 s (500x real time = 2 ms).
//   BM_CoinLevelBuildAndUnload/N: a level of N coins from the real coin
//                         template (a trigger box, a sprite and its
//                         animation each): built, one frame, then unloaded by
//                         loading another scene, as a level ends. One cold
//                         run; the goal is 50,000 coins under 200 ms (ten
//                         runs at load average 12.8: 85 to 216 ms, median
//                         131).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "bench/game/BenchGameSetup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/tmx/Loader.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/level/GameAssets.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapLoader.h"
#include "game/player/CameraFollowPlayer.h"

namespace {

std::string object(int id, float x, float y, const std::string& p1 = "", const std::string& p2 = "", float w = 1,
                   float h = 1) {
  std::string o = "<object id=\"";
  o += std::to_string(id);
  for (const auto& [name, value] : {std::pair{"x", x}, std::pair{"y", y}, std::pair{"width", w}, std::pair{"height", h}}) {
    o += "\" ";
    o += name;
    o += "=\"";
    o += std::to_string(value * 32);
  }
  o += "\"><properties><property name=\"1\" value=\"";
  o += p1;
  o += "\"/><property name=\"2\" value=\"";
  o += p2;
  o += "\"/></properties></object>";
  return o;
}

// 400 tiles wide: ground all along, 50 each of bonus, hidden, brick and
// crumbling blocks, and 10 each of horizontal, vertical and zig-zag platforms.
std::string benchMap() {
  int id = 1;
  auto layer = [](const char* name, const std::string& objects) {
    std::string l = "<objectgroup name=\"";
    l += name;
    l += "\">";
    l += objects;
    l += "</objectgroup>\n";
    return l;
  };
  std::string bonus, hidden, bricks, crumble, horizontal, vertical, zigzag;
  const char* words[] = {"coin", "diamond", "star", "mush", "baloon"};
  for (int i = 0; i < 50; ++i) {
    const float x = 4.f + static_cast<float>(i) * 7.5f;
    bonus += object(id++, x, 9, words[i % 5]);
    hidden += object(id++, x + 1, 6, words[(i + 1) % 5]);
    bricks += object(id++, x + 2, 9, std::to_string(i % 3), i % 4 == 0 ? "coin" : "");
    crumble += object(id++, x + 3, 11);
  }
  for (int i = 0; i < 10; ++i) {
    const float x = 10.f + static_cast<float>(i) * 38;
    horizontal += object(id++, x, 8, "6", "", 3, 0.5f);
    vertical += object(id++, x + 12, 12, "", "", 3, 0.5f);
    zigzag += object(id++, x + 24, 12, "", "", 3, 0.5f);
  }
  const std::string ground = object(id++, 0, 13, "", "", 400, 2);
  const std::string player = object(id++, 2, 12);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
      "renderorder=\"right-down\" width=\"400\" height=\"15\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n";
  out += layer("physics", ground);
  out += layer("player", player);
  out += layer("bonus_blocks", bonus);
  out += layer("hidden_blocks", hidden);
  out += layer("destroyable_blocks", bricks);
  out += layer("stand_destroy_blocks", crumble);
  out += layer("platform_horizontal", horizontal);
  out += layer("platform_vertical", vertical);
  out += layer("platform_zigzag", zigzag);
  out += "</map>\n";
  return out;
}

struct Setup : BenchGameSetup {
  Setup() : BenchGameSetup("wob-bench-objects.db") {
    auto r = eng::tmx::loadMapFromString(benchMap(), "objects-bench.tmx");
    if (r) map = std::move(*r.map);
  }
  eng::tmx::Map map;
};

Setup& setup() {
  static Setup s;
  return s;
}

struct Level {
  eng::Engine engine;
  MapLoader* loader = nullptr;
  Level() {
    GameManager::ResetForTests();
    loader = &engine.createObject("MapLoader").addComponent<MapLoader>();
    LevelTemplates::Configure(*loader, GameAssets::Get());
  }
  void build() {
    engine.buildScope([&] { loader->OnMapLoaded(setup().map); });
  }
};

// `coins` coins over a ground, 20 rows high, one to a tile.
std::string coinMap(int coins) {
  constexpr int kRows = 20;
  const int width = coins / kRows + 4;
  int id = 1;
  std::string objects;
  objects.reserve(static_cast<std::size_t>(coins) * 180);
  for (int i = 0; i < coins; ++i)
    objects += object(id++, 2.f + static_cast<float>(i / kRows), 1.f + static_cast<float>(i % kRows));
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
      "renderorder=\"right-down\" width=\"";
  out += std::to_string(width);
  out += "\" height=\"24\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n";
  out += "<objectgroup name=\"physics\">" + object(id++, 0, 22, "", "", static_cast<float>(width), 2) + "</objectgroup>\n";
  out += "<objectgroup name=\"player\">" + object(id++, 1, 21) + "</objectgroup>\n";
  out += "<objectgroup name=\"coins\">" + objects + "</objectgroup>\n";
  out += "</map>\n";
  return out;
}

void BM_CoinLevelBuildAndUnload(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  setup();
  const int coins = static_cast<int>(state.range(0));
  auto read = eng::tmx::loadMapFromString(coinMap(coins), "coins-bench.tmx");
  if (!read) {
    state.SkipWithError("the coin map does not read");
    return;
  }
  const eng::tmx::Map map = std::move(*read.map);
  double build = 0, frame = 0, unload = 0;
  std::size_t objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<Level>();
    level->engine.registerScene("Next", [](eng::Engine&) {});
    // The camera the game scene makes before its level, which the player
    // finds when it starts; the loader built the level already and is not
    // to read its own map when it starts.
    eng::GameObject& camera = level->engine.createObject("Main Camera");
    camera.addComponent<eng::Camera>();
    camera.addComponent<CameraFollowPlayer>().followObject = true;
    level->loader->setEnabled(false);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    level->engine.buildScope([&] { level->loader->OnMapLoaded(map); });
    objects = level->engine.objectCount();
    const auto t1 = Clock::now();
    level->engine.frame(eng::Time::kFixedDeltaTime);
    const auto t2 = Clock::now();
    level->engine.loadScene("Next");
    level->engine.frame(eng::Time::kFixedDeltaTime);
    benchmark::DoNotOptimize(level->engine.objectCount());
    const auto t3 = Clock::now();
    build += ms(t1 - t0);
    frame += ms(t2 - t1);
    unload += ms(t3 - t2);
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["build_ms"] = build / runs;
  state.counters["frame_ms"] = frame / runs;
  state.counters["unload_ms"] = unload / runs;
}
BENCHMARK(BM_CoinLevelBuildAndUnload)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BuildObjectsLevel(benchmark::State& state) {
  setup();
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<Level>();
    state.ResumeTiming();
    level->build();
    benchmark::DoNotOptimize(level->engine.objectCount());
    state.PauseTiming();  // tearing the world down is not part of building it
    level.reset();
    state.ResumeTiming();
  }
  Level counted;
  counted.build();
  state.counters["objects"] = static_cast<double>(counted.engine.objectCount());
}
BENCHMARK(BM_BuildObjectsLevel)->Unit(benchmark::kMillisecond);

void BM_ObjectsLevelSecond(benchmark::State& state) {
  setup();
  Level level;
  level.build();
  GameManager::Instance().cameraWidth = 1000;  // every platform in range: all of them move
  eng::HeadlessRunner runner(level.engine);
  runner.run(60);
  for (auto _ : state) runner.run(60);
  state.counters["realtime_x"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ObjectsLevelSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
