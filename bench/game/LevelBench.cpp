// Level building and headless play against the clock.
//
//   BM_ReadAndBuildLevel: read the biggest level's map and build all of it
//                         (tile layers and every object from its template).
//   BM_LongLevelFrame/1:  one headless 60 Hz frame of level 2.
//   BM_LongLevelFrame/16: the same with the level repeated 16 times to the
//                         right (tiles, blocks, coins and enemies copied; the
//                         player, checkpoint and finish only once). What is
//                         far off screen should cost next to nothing: the
//                         per-frame time should stay within 2x of /1
//                         (`animated` of `animators` run each frame, `held`
//                         of the waiting enemies are not asked each step,
//                         `box2d_bodies` are walked by Box2D's step). The
//                         stretched map is written beside the shipped levels
//                         in the build's data folder (same tileset path).
//   BM_HeadlessLevelSecond: one second of game time (60 frames) of a level
//                         in play (the player standing at the start, the
//                         level's objects animating); compare with 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "bench/game/BenchGameSetup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/store/SettingsStore.h"
#include "engine/tilemap/TileMapBuilder.h"
#include "engine/tmx/Loader.h"
#include "game/app/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/enemies/EnemyWakeGrid.h"
#include "game/level/GameAssets.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapLoader.h"

namespace {

const char* kBiggestLevel = "levels/level2.tmx";

// Object layers repeated in each copy; the rest (player start, checkpoint,
// finish, the hidden room's doors) stay single.
const char* kRepeatedLayers[] = {"physics", "coins", "enemies", "enemies_obstacles",
                                 "destroyable_blocks", "bonus_blocks", "hidden_blocks"};

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int intAttr(const std::string& tag, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(tag, m, std::regex("\\b" + name + "=\"(-?[0-9]+)\""))) return 0;
  return std::stoi(m[1]);
}

std::string setAttr(std::string tag, const std::string& name, long long value) {
  return std::regex_replace(tag, std::regex("\\b" + name + "=\"[^\"]*\""), name + "=\"" + std::to_string(value) + "\"",
                            std::regex_constants::format_first_only);
}

// Level 2 repeated `copies` times along x, as a map file; its path relative
// to the data root, or empty with `error` set.
std::string writeStretchedLevel(int copies, std::string& error) {
  const std::string source = eng::tilemap::resolveDataPath(kBiggestLevel);
  eng::tmx::LoadResult parsed = eng::tmx::loadMap(source, eng::tilemap::gameLoadOptions(kBiggestLevel));
  if (!parsed) {
    error = parsed.error;
    return {};
  }
  const eng::tmx::Map& map = *parsed.map;
  const int width = map.width;
  std::string text = readText(source);

  // The map's header: wider, and room for the copied objects' ids.
  const std::size_t mapAt = text.find("<map ");
  const std::size_t mapEnd = text.find('>', mapAt);
  std::string mapTag = text.substr(mapAt, mapEnd - mapAt);
  int nextId = intAttr(mapTag, "nextobjectid");
  const std::size_t nextIdPos = mapAt;  // rewritten at the end

  // Tile layers: each row repeated, written as CSV.
  for (const eng::tmx::Layer* layer : map.tileLayers()) {
    const std::regex layerRe("<layer [^>]*name=\"" + layer->name + "\"[^>]*>");
    std::smatch m;
    if (!std::regex_search(text, m, layerRe)) continue;
    const std::size_t at = static_cast<std::size_t>(m.position(0));
    const std::string tag = setAttr(m.str(0), "width", static_cast<long long>(width) * copies);
    const std::size_t dataAt = text.find("<data", at);
    const std::size_t dataEnd = text.find("</data>", dataAt) + 7;
    std::string csv = "<data encoding=\"csv\">\n";
    for (int y = 0; y < layer->tiles.height; ++y) {
      for (int k = 0; k < copies; ++k)
        for (int x = 0; x < layer->tiles.width; ++x) {
          csv += std::to_string(layer->tiles.gids[static_cast<std::size_t>(y * layer->tiles.width + x)]);
          if (y + 1 < layer->tiles.height || k + 1 < copies || x + 1 < layer->tiles.width) csv += ',';
        }
      csv += '\n';
    }
    csv += "</data>";
    text.replace(dataAt, dataEnd - dataAt, csv);
    text.replace(at, static_cast<std::size_t>(m.length(0)), tag);
  }

  // Object layers: every object copied, shifted by a level's width.
  const int shift = width * map.tileWidth;
  for (const char* name : kRepeatedLayers) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("<objectgroup [^>]*name=\"" + std::string(name) + "\"[^>]*>")))
      continue;
    const std::size_t at = static_cast<std::size_t>(m.position(0));
    const std::size_t bodyAt = text.find('>', at) + 1;
    const std::size_t bodyEnd = text.find("</objectgroup>", bodyAt);
    const std::string body = text.substr(bodyAt, bodyEnd - bodyAt);
    std::string added;
    for (int k = 1; k < copies; ++k) {
      std::size_t o = 0;
      while ((o = body.find("<object ", o)) != std::string::npos) {
        const std::size_t headEnd = body.find('>', o);
        const bool single = body[headEnd - 1] == '/';
        const std::size_t end = single ? headEnd + 1 : body.find("</object>", o) + 9;
        std::string head = body.substr(o, headEnd + 1 - o);
        head = setAttr(head, "id", nextId++);
        head = std::regex_replace(head, std::regex("\\bx=\"([-0-9.]+)\""),
                                  "x=\"" + std::to_string(std::stod(std::regex_replace(
                                               head, std::regex(".*\\bx=\"([-0-9.]+)\".*"), "$1")) +
                                           static_cast<double>(shift) * k) + "\"",
                                  std::regex_constants::format_first_only);
        added += " " + head + body.substr(headEnd + 1, end - headEnd - 1) + "\n";
        o = end;
      }
    }
    text.insert(bodyEnd, added);
  }

  mapTag = setAttr(setAttr(mapTag, "width", static_cast<long long>(width) * copies), "nextobjectid", nextId);
  text.replace(nextIdPos, mapEnd - mapAt, mapTag);

  const std::string relative = "levels/bench-stretched-" + std::to_string(copies) + ".tmx";
  std::ofstream(eng::tilemap::resolveDataPath(relative), std::ios::binary) << text;
  return relative;
}

BenchGameSetup& setup() {
  static BenchGameSetup s("wob-bench-level.db");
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

void BM_LongLevelFrame(benchmark::State& state) {
  setup();
  const int copies = static_cast<int>(state.range(0));
  eng::Engine engine;
  GameManager::ResetForTests();
  GameManager::Instance().CurrentLevel = 2;
  SceneSettings settings;
  std::string failed;
  if (copies > 1) {
    settings.mapOverride = writeStretchedLevel(copies, failed);
    if (settings.mapOverride.empty()) {
      state.SkipWithError(failed.c_str());
      return;
    }
  }
  settings.onLevelFailed = [&](const std::string& error) { failed = error; };
  RegisterGameScenes(engine, settings);
  engine.loadScene("GameScene");
  eng::HeadlessRunner runner(engine);
  runner.run(150);  // past the get-ready screen
  if (!failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  if (engine.time().timeScale == 0) {
    state.SkipWithError("the level is not in play");
    return;
  }
  for (auto _ : state) runner.run(1);
  state.counters["objects"] = static_cast<double>(engine.objectCount());
  // Sprite animators in the level, and those advanced in the last frame
  // (the ones near the camera).
  if (const auto* anim = engine.findSystem<eng::SpriteAnimation>()) {
    state.counters["animators"] = static_cast<double>(anim->count());
    state.counters["animated"] = static_cast<double>(anim->advancedLastFrame());
  }
  // Bodies Box2D walks each step (static boxes share one per region).
  if (auto* physics = engine.findSystem<eng::Physics2D>())
    state.counters["box2d_bodies"] = static_cast<double>(physics->world().box2d().GetBodyCount());
  // Enemies waiting to be seen that are held (not asked each step).
  if (auto* g = engine.findSystem<EnemyWakeGrid>()) state.counters["held"] = static_cast<double>(g->heldCount());
}
// 6,000 frames (100 s of play): less than the level timer.
BENCHMARK(BM_LongLevelFrame)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
