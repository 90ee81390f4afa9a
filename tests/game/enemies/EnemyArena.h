#pragma once
// A tiny level for enemy tests: flat ground, the real player, the game
// scene's interface and music, and enemies built from their real templates
// with the generated art.
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyTable.h"
#include "game/enemies/EnemyTemplates.h"
#include "tests/game/GameSceneParts.h"

namespace test {

class EnemyArena {
 public:
  explicit EnemyArena(int level = 1) : scene_(init(), level) {}
  ~EnemyArena() { GameAssets::Get().Clear(); }

  /// The player standing on the ground at x.
  PlayerController& player(float x = 5) { return w.player(x); }

  /// An enemy of this map word with its cell's top-left corner at (x, top), as the level builder places it.
  EnemyControllerBase& enemy(const std::string& word, float x, float top, const std::string& variant = "") {
    const EnemyDefinition* row = EnemyTable::Find(word, variant);
    EXPECT_NE(row, nullptr) << word;
    eng::GameObject& o = w.engine.instantiate(EnemyTemplates::Enemy(*row, GameAssets::Get()), {x, top, 0});
    return *o.getComponent<EnemyControllerBase>();
  }
  /// A walker of this word standing on the ground at x.
  EnemyControllerBase& onGround(const std::string& word, float x) { return enemy(word, x, TestWorld::kGroundTop + 1); }

  float x(const EnemyControllerBase& e) const { return e.gameObject().position().x; }
  float vx(const EnemyControllerBase& e) const { return e.rigid ? e.rigid->velocity().x : 0; }
  void seconds(float s) { w.frames(static_cast<int>(s * 60 + 0.5f)); }

  TestWorld w;
  GameSceneParts& scene() { return scene_; }

 private:
  TestWorld& init() {
    GameAssets::Get().Load(std::string(WOB_BUILD_DIR) + "/data");
    return w;
  }
  GameSceneParts scene_;
};

}  // namespace test
