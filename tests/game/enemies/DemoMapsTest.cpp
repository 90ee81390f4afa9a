// The demo maps: together they hold every enemy word and every boss, and
// the level builder places each enemy from its template at its map height
// plus the enemy's own correction.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/tmx/Loader.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapLoader.h"
#include "tests/game/enemies/EnemyArena.h"

namespace {

const char* kDemoMaps[] = {"walkers", "hazards", "water", "boss1", "boss2", "boss3",
                           "boss4",   "boss5",   "boss6", "boss7", "boss8"};

TEST(DemoMaps, ShowEveryEnemyWordAndEveryBossEachBuiltFromItsTemplate) {
  const std::string dataRoot = std::string(WOB_SOURCE_DIR) + "/data";
  eng::Assets::setDataRoot(dataRoot);
  GameAssets::Get().Load(std::string(WOB_BUILD_DIR) + "/data");
  std::set<std::string> shown;
  for (const char* name : kDemoMaps) {
    GameManager::ResetForTests();
    eng::Engine engine;
    auto& loader = engine.createObject("MapLoader").addComponent<MapLoader>();
    LevelTemplates::Configure(loader, GameAssets::Get());
    loader.overrideMap = dataRoot + "/demo/demo_" + name + ".tmx";
    engine.buildScope([&] { loader.LoadMap(); });
    ASSERT_EQ(loader.lastError(), "") << name;
    const auto enemies = loader.TiledMap->levelObjects("enemies");
    const auto built = engine.findObjectsOfType<EnemyControllerBase>();
    EXPECT_EQ(built.size(), enemies.size()) << name << ": one enemy per map object";
    for (const auto& o : enemies) {
      const std::string word = o.property("1"), variant = o.property("2");
      shown.insert(word == "skeleton" ? word + variant : word);
      // Its object stands at the map cell's corner, moved by its own height correction.
      const EnemyDefinition* row = EnemyTable::Find(word, variant);
      ASSERT_NE(row, nullptr) << word;
      bool placed = false;
      for (const EnemyControllerBase* e : built) {
        const eng::Vec3 p = e->gameObject().position();
        if (e->gameObject().name() == row->name && std::abs(p.x - o.rect.x) < 0.01f &&
            std::abs(p.y - (loader.cameraSize - o.rect.y + row->tuning.adjustY)) < 0.01f)
          placed = true;
      }
      // The fireball moves itself below the view at once.
      if (row->kind != EnemyKind::Fireball) {
        EXPECT_TRUE(placed) << name << ": " << word;
      }
    }
  }
  for (const EnemyDefinition& row : EnemyTable::All()) {
    const std::string key = std::string(row.word) + std::string(row.variant);
    EXPECT_TRUE(shown.count(key)) << key << " is in no demo map";
  }
  GameAssets::Get().Clear();
  eng::Assets::setDataRoot("");
}

TEST(DemoMaps, TheReachableScoreCountsEachEnemyFromTheTable) {
  EXPECT_EQ(EnemyTable::ScoreOf("worm"), 100);
  EXPECT_EQ(EnemyTable::ScoreOf("snowman"), 0);
  EXPECT_EQ(EnemyTable::ScoreOf("skeleton"), 7000);
  EXPECT_EQ(EnemyTable::Find("skeleton", "9"), nullptr) << "no ninth boss";
  EXPECT_EQ(EnemyTable::Find("dragon"), nullptr);
}

}  // namespace
