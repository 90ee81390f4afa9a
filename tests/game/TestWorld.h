#pragma once
// A tiny level for game tests: ground, optional walls and the real player
// template, on a settings store of its own, driven by a headless runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/level/LevelTemplates.h"
#include "game/player/PlayerController.h"

class TestWorld {
 public:
  static constexpr float kGroundTop = -6.5f;

  TestWorld() : runner(engine) {
    // Key edges asked for between frames reach the next frame's input.
    runner.setBeforeFrame([this](std::int64_t) {
      for (const auto& [key, down] : pending_) down ? engine.input().press(key) : engine.input().release(key);
      pending_.clear();
    });
    GameManager::ResetForTests();
    StaticStrings::countBullet = 0;
    static int counter = 0;
    storePath = (std::filesystem::path(testing::TempDir()) /
                 ("wob-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".db"))
                    .string();
    {
      // A file left by an earlier run under the same process id starts empty.
      std::error_code ec;
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storePath + suffix, ec);
    }
    store = eng::SettingsStore::open(storePath);
    Prefs::Use(store.get());
    GameManager& gm = GameManager::Instance();
    gm.cameraWidth = 25.9f;
    gm.mapBoundsMax = 400;
  }
  ~TestWorld() {
    Prefs::Use(nullptr);
    store.reset();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storePath + suffix, ec);
  }

  /// A solid box with its top-left corner at (x, top).
  eng::GameObject& solid(float x, float top, float w, float h) {
    eng::GameObject& g = engine.createObject("Ground");
    g.setTag("Physics");
    g.setPosition({x, top, 0});
    auto& box = g.addComponent<eng::BoxCollider2D>();
    box.setSize({w, h});
    box.setOffset({w / 2, -h / 2});
    return g;
  }

  /// Flat ground from x = -10 to 390 and the player standing at `x`.
  PlayerController& player(float x = 5) {
    solid(-10, kGroundTop, 400, 1);
    return spawn(x, kGroundTop + 0.5f);
  }

  PlayerController& spawn(float x, float y) {
    eng::GameObject& p = engine.instantiate(LevelTemplates::Player(GameAssets::Get()), {x, y, 0});
    GameManager::Instance().player = p;
    PlayerController& pc = *p.getComponent<PlayerController>();
    runner.run(30);  // settle on the ground
    return pc;
  }

  void frames(int n) { runner.run(n); }
  /// The key goes down (or up) at the start of the next frame.
  void press(eng::Key k) { pending_.emplace_back(k, true); }
  void release(eng::Key k) { pending_.emplace_back(k, false); }
  /// Presses the key and runs the frame that sees it.
  void tap(eng::Key k) {
    press(k);
    frames(1);
  }

  eng::Engine engine;
  eng::HeadlessRunner runner;
  std::string storePath;
  std::unique_ptr<eng::SettingsStore> store;

 private:
  std::vector<std::pair<eng::Key, bool>> pending_;
};
