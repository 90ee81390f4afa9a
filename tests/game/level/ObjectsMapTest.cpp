// The level builder with the real templates: what the map's words and
// properties hand to the level objects, and the level's reachable score.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/tmx/Loader.h"
#include "game/core/GameManager.h"
#include "game/level/Block_Bonus.h"
#include "game/level/Block_Bonus_Hidden.h"
#include "game/level/DestroyBlock.h"
#include "game/level/MovingPlatformHorizontal.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/GameAssets.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapLoader.h"

namespace {

// Property 2 is written even when it is empty, so a brick given "" tests an empty value and not a
// missing property. Property 1 is left out when empty.
std::string object(int id, float x, float y, const std::string& p1 = "", const std::string& p2 = "") {
  std::string props = "<properties>";
  if (!p1.empty()) props += "<property name=\"1\" value=\"" + p1 + "\"/>";
  props += "<property name=\"2\" value=\"" + p2 + "\"/></properties>";
  return "<object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x * 32) + "\" y=\"" +
         std::to_string(y * 32) + "\" width=\"32\" height=\"32\">" + props + "</object>";
}

// Here the size is in tiles like the position: 4 by 2 becomes 128 by 64 px. The element carries no
// properties.
std::string sized(int id, float x, float y, float w, float h) {
  return "<object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x * 32) + "\" y=\"" + std::to_string(y * 32) +
         "\" width=\"" + std::to_string(w * 32) + "\" height=\"" + std::to_string(h * 32) + "\"/>";
}

std::string layer(const std::string& name, const std::string& objects) {
  return "<objectgroup name=\"" + name + "\">" + objects + "</objectgroup>\n";
}

// A level built with the real templates. The engine owns the loader component, so the pointer is
// valid only as long as this object lives.
struct RealLevel {
  eng::Engine engine;
  MapLoader* loader = nullptr;
  RealLevel() {
    GameManager::ResetForTests();
    // The assets are loaded before Configure, which makes its templates from that store.
    GameAssets::Get().Load(std::string(WOB_BUILD_DIR) + "/data");
    loader = &engine.createObject("MapLoader").addComponent<MapLoader>();
    LevelTemplates::Configure(*loader, GameAssets::Get());
  }
  // Returns void so that ASSERT can be used. A map that fails to parse leaves here before the
  // builder runs, and the caller's own checks then run against an empty level.
  void build(const std::string& layers) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
        "renderorder=\"right-down\" width=\"200\" height=\"15\" tilewidth=\"32\" tileheight=\"32\" "
        "infinite=\"0\">\n" +
        layers + "</map>\n";
    auto r = eng::tmx::loadMapFromString(text, "objects.tmx");
    ASSERT_TRUE(r) << r.error;
    engine.buildScope([&] { loader->OnMapLoaded(*r.map); });
  }
};

TEST(ObjectsMap, TheReachableScoreOfTheExampleLevelIs10700WithTheRealTemplates) {
  RealLevel l;
  std::string coins;
  for (int i = 0; i < 5; ++i) coins += object(10 + i, 5.f + i, 8);
  l.build(layer("player", object(1, 2, 12)) + layer("coins", coins) +
          layer("bonus_blocks", object(20, 10, 6, "coin") + object(21, 11, 6, "coin")) +
          layer("hidden_blocks", object(30, 12, 6, "star")) +
          layer("destroyable_blocks", object(40, 13, 6, "0", "coin")) +
          layer("enemies", object(50, 20, 12, "worm") + object(51, 40, 12, "skeleton", "1")) +
          layer("finish", object(60, 150, 3)));
  // The placements match those in MapLoaderTest.cpp with a player added, and the total is the
  // same, so the player adds nothing to the score.
  EXPECT_EQ(GameManager::Instance().maxScore, 10700);
}

TEST(ObjectsMap, BonusWordsSetWhatABlockHoldsAndOtherWordsLeaveTheTemplateValue) {
  RealLevel l;
  // The two arrays run in parallel. "pizza" is not a known word, so its Coin is the value the
  // template already had. The map's word really is spelled "baloon".
  const char* words[] = {"coin", "star", "diamond", "mush", "baloon", "pizza"};
  const Enums::BonusType types[] = {Enums::BonusType::Coin,     Enums::BonusType::Star,
                                    Enums::BonusType::Diamond,  Enums::BonusType::Mushroom,
                                    Enums::BonusType::Baloon,   Enums::BonusType::Coin};
  std::string ordinary, hidden;
  for (int i = 0; i < 6; ++i) {
    // Both kinds of block share the columns x = 10, 12 and so on up to 20, on different rows, so x
    // alone tells which word a block came from. These whole numbers survive the trip through text
    // and pixels exactly, which is why the checks can compare floats with ==.
    ordinary += object(10 + i, 10.f + 2 * i, 6, words[i]);
    hidden += object(30 + i, 10.f + 2 * i, 3, words[i]);
  }
  l.build(layer("bonus_blocks", ordinary) + layer("hidden_blocks", hidden));
  for (int i = 0; i < 6; ++i) {
    const float x = 10.f + 2 * i;
    // Without these flags a block that was never built would pass unnoticed, because no comparison
    // would run for it.
    bool foundOrdinary = false, foundHidden = false;
    for (auto* b : l.engine.findObjectsOfType<Block_Bonus>())
      if (b->gameObject().position().x == x) {
        EXPECT_EQ(b->type, types[i]) << words[i];
        foundOrdinary = true;
      }
    for (auto* b : l.engine.findObjectsOfType<Block_Bonus_Hidden>(true))
      if (b->gameObject().position().x == x) {
        EXPECT_EQ(b->type, types[i]) << words[i];
        foundHidden = true;
      }
    EXPECT_TRUE(foundOrdinary && foundHidden) << words[i];
  }
}

TEST(ObjectsMap, BricksPlatformsAndGroundBoxesTakeTheirPropertiesFromTheMap) {
  RealLevel l;
  l.build(layer("physics", sized(1, 3, 10, 4, 2)) +
          layer("destroyable_blocks", object(2, 20, 6, "2", "") + object(3, 22, 6, "1", "diamond") +
                                          object(4, 24, 6, "3", "pizza")) +
          layer("platform_horizontal", object(5, 40, 8, "6")));
  eng::GameObject* ground = l.engine.findWithTag("Physics");
  ASSERT_NE(ground, nullptr);
  // Half a unit beyond each top corner of the 4 x 2 box whose top-left is (3, -2.5).
  EXPECT_EQ(ground->find("LeftObstacle")->position(), (eng::Vec3{2.5f, -2, 0}));
  // The right marker is at 3 + 4 + 0.5 = 7.5, at the same height as the left one, -2.5 + 0.5 = -2.
  EXPECT_EQ(ground->find("RightObstacle")->position(), (eng::Vec3{7.5f, -2, 0}));
  EXPECT_EQ(ground->getComponent<eng::BoxCollider2D>()->size(), (eng::Vec2{4, 2}));

  struct Expect {
    float x;
    int spriteType;
    bool hasBonus;
    Enums::BonusType type;
  };
  // The first property is the sprite type and the second the bonus. An empty bonus leaves hasBonus
  // false, while the unknown word "pizza" still sets it and keeps the template's Coin.
  const Expect bricks[] = {{20, 2, false, Enums::BonusType::Coin},
                           {22, 1, true, Enums::BonusType::Diamond},
                           {24, 3, true, Enums::BonusType::Coin}};
  for (const Expect& e : bricks) {
    bool found = false;
    for (auto* b : l.engine.findObjectsOfType<DestroyBlock>())
      if (b->gameObject().position().x == e.x) {
        found = true;
        EXPECT_EQ(b->spriteType, e.spriteType) << e.x;
        EXPECT_EQ(b->hasBonus, e.hasBonus) << e.x;
        EXPECT_EQ(b->type, e.type) << e.x;
      }
    EXPECT_TRUE(found) << e.x;
  }
  auto* platform = l.engine.findObjectOfType<MovingPlatformHorizontal>();
  ASSERT_NE(platform, nullptr);
  // The distance is the "6" given as the platform's first property.
  EXPECT_EQ(platform->distance, 6);
}

TEST(ObjectsMap, TheDemoMapsBuildWithEveryObjectTheyShow) {
  const std::string dataRoot = std::string(WOB_SOURCE_DIR) + "/data";
  eng::Assets::setDataRoot(dataRoot);
  struct Demo {
    const char* file;
    std::size_t bonusBlocks, hiddenBlocks, bricks, horizontal;
  };
  // The figures are the exact numbers of bonus blocks, hidden blocks, bricks and horizontal
  // platforms in each map. The wheel map has none of these, so for it the test asks for a load
  // without error, a player and no stray objects.
  for (const Demo& d : {Demo{"blocks", 4, 5, 3, 0}, Demo{"platforms", 0, 0, 0, 1}, Demo{"wheel", 0, 0, 0, 0}}) {
    // A new level on each pass resets the manager and the world, so the counts belong to one map
    // alone.
    RealLevel l;
    l.loader->overrideMap = dataRoot + "/demo/" + d.file + ".tmx";
    l.engine.buildScope([&] { l.loader->LoadMap(); });
    EXPECT_EQ(l.loader->lastError(), "") << d.file;
    EXPECT_TRUE(GameManager::Instance().player) << d.file;
    EXPECT_EQ(l.engine.findObjectsOfType<Block_Bonus>().size(), d.bonusBlocks) << d.file;
    EXPECT_EQ(l.engine.findObjectsOfType<Block_Bonus_Hidden>(true).size(), d.hiddenBlocks) << d.file;
    EXPECT_EQ(l.engine.findObjectsOfType<DestroyBlock>().size(), d.bricks) << d.file;
    EXPECT_EQ(l.engine.findObjectsOfType<MovingPlatformHorizontal>().size(), d.horizontal) << d.file;
  }
}

}  // namespace
