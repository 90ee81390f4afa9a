// The level builder: what it places, where, and the map data it records.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <cstdio>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tmx/Loader.h"
#include "game/core/GameManager.h"
#include "game/level/GameAssets.h"
#include "game/level/LevelTemplates.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/level/MapLoader.h"
#include "game/level/PhysicsLayers.h"

namespace {

// A map 200 tiles wide with the given object layers (pixel units, 32 px tiles).
std::string mapWith(const std::string& objectLayers) {
  // The layers are pasted in as raw XML between the opening and closing map tags without escaping,
  // so the text must already be well formed. The map is 200 by 15 tiles of 32 px, which makes 200
  // the map width that the bounds test expects.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="200" height="15" tilewidth="32" tileheight="32" infinite="0">
)" + objectLayers + "</map>\n";
}

// Position and size use different units: x and y are in tiles and are multiplied by 32 here, while
// w and h are already pixels. A box three tiles wide is therefore passed as 3 * 32, and leaving w
// and h out gives one tile.
std::string object(int id, float x, float y, const std::string& p1 = "", const std::string& p2 = "",
                   float w = 32, float h = 32) {
  std::string props;
  // An empty word leaves its property out altogether, and with both empty there is no properties
  // element either, so the builder meets objects that carry no words at all.
  if (!p1.empty() || !p2.empty()) {
    props = "<properties>";
    if (!p1.empty()) props += "<property name=\"1\" value=\"" + p1 + "\"/>";
    if (!p2.empty()) props += "<property name=\"2\" value=\"" + p2 + "\"/>";
    props += "</properties>";
  }
  // std::to_string writes floats with six decimals, so tile 5 becomes "160.000000".
  return "<object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x * 32) + "\" y=\"" +
         std::to_string(y * 32) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">" +
         props + "</object>";
}

std::string layer(const std::string& name, const std::string& objects) {
  return "<objectgroup name=\"" + name + "\">" + objects + "</objectgroup>\n";
}

// The map is moved out of the parse result, so the caller owns it after the result is gone. A
// parse error is shown with the parser's own message.
eng::tmx::Map load(const std::string& text) {
  auto r = eng::tmx::loadMapFromString(text, "test.tmx");
  EXPECT_TRUE(r) << r.error;
  return std::move(*r.map);
}

class MapLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager is a singleton that outlives each fixture, so a score, player or bound left by
    // an earlier test would otherwise be visible here.
    GameManager::ResetForTests();
    // Makes a template whose build step only sets a tag, which is how the tests find what was
    // placed. Name, tag and box are taken by value because the build step runs later, when the
    // builder instantiates the template, long after this function has returned.
    auto tagged = [](std::string name, std::string tag, bool box = false) {
      return eng::Template{name, [tag, box](eng::GameObject& root) {
                             root.setTag(tag);
                             if (box) root.addComponent<eng::BoxCollider2D>().setTrigger(true);
                           }};
    };
    MapLoader& l = loaderObject.addComponent<MapLoader>();
    // With a camera size of 7.5, a map row y ends up at world height 7.5 - y: row 4 is at 3.5 and
    // row 10 at -2.5. The heights expected in these tests follow from this value.
    l.cameraSize = 7.5f;
    l.playerPrefab = tagged("Player", "Player");
    l.coinPrefab = tagged("Coin", "Coin");
    // Ground and traps get a box because the builder sizes that box from the map rectangle.
    l.physicsPrefab = tagged("Ground", "Physics", true);
    l.trapPrefab = tagged("Trap", "Trap", true);
    l.levelFinishPrefab = tagged("Finish", "FinishFlag");
    l.bonusBlockPrefab = tagged("BonusBlock", "Bonus_Block");
    l.hiddenBlockPrefab = tagged("HiddenBlock", "Bonus_Block_Hidden");
    l.destroyBlockPrefab = tagged("BreakBlock", "Physics");
    l.mushroomPrefab = tagged("Worm", "Enemy");
    l.boss1Prefab = tagged("Boss1", "Enemy");
    l.bonusEnterPrefab = tagged("PipeIn", "BonusEnter");
    loader = &l;
  }
  // Members are initialised in the order they are declared, so the engine must stay above
  // loaderObject, whose initialiser already calls it. The loader pointer is filled in by SetUp and
  // refers to a component on that object.
  eng::Engine engine;
  eng::GameObject& loaderObject = engine.createObject("MapLoader");
  MapLoader* loader = nullptr;
};

TEST_F(MapLoaderTest, ReachableScoreSumsEverythingPlaced) {
  std::string coins;
  // Five coins side by side, at tiles x 5 to 9 on row 8, with ids 10 to 14.
  for (int i = 0; i < 5; ++i) coins += object(10 + i, 5.f + i, 8);
  const auto map = load(mapWith(
      layer("coins", coins) +
      layer("bonus_blocks", object(20, 10, 6, "coin") + object(21, 11, 6, "coin")) +
      layer("hidden_blocks", object(30, 12, 6, "star")) +
      layer("destroyable_blocks", object(40, 13, 6, "0", "coin")) +
      layer("enemies", object(50, 20, 12, "worm") + object(51, 40, 12, "skeleton", "1")) +
      layer("finish", object(60, 150, 3))));
  loader->OnMapLoaded(map);
  // The terms are 250 for five loose coins, 100 for two coins in bonus blocks, 850 for the star,
  // the brick and the worm together, 7000 for the boss and 2500 for the finish, which makes 10700.
  EXPECT_EQ(GameManager::Instance().maxScore, 5 * 50 + 2 * 50 + 250 + 500 + 100 + 7000 + 2500);
  // Coins held by blocks and bricks count towards the score but are not placed as coin objects, so
  // just the five from the coins layer are found.
  EXPECT_EQ(engine.findAllWithTag("Coin").size(), 5u);
}

TEST_F(MapLoaderTest, WordsOutsideTheTablesCreateNothingButBossesStillCount) {
  // "skeleton" is a known word with a number that matches no boss, while "dragon" and "pizza" are
  // unknown words. The three take different paths through the builder, and none of them may leave
  // an object behind.
  const auto map = load(mapWith(layer("enemies", object(1, 20, 12, "skeleton", "9") + object(2, 22, 12, "dragon")) +
                                layer("bonus_blocks", object(3, 5, 6, "pizza"))));
  loader->OnMapLoaded(map);
  // The whole 7000 comes from the skeleton, which is scored by its word even though no boss is
  // created for it. The dragon and the pizza add nothing.
  EXPECT_EQ(GameManager::Instance().maxScore, 7000);
  EXPECT_TRUE(engine.findAllWithTag("Enemy").empty());
}

TEST_F(MapLoaderTest, PlacesObjectsBelowTheCameraTopAndTheFlagAtAFixedHeight) {
  const auto map = load(mapWith(layer("player", object(1, 3, 10) + object(2, 50, 10)) +
                                layer("finish", object(3, 150, 2)) + layer("coins", object(4, 7, 4))));
  loader->OnMapLoaded(map);
  const GameManager& gm = GameManager::Instance();
  // This has to be an ASSERT, because the next line dereferences the player.
  ASSERT_TRUE(gm.player);
  // Row 10 becomes 7.5 - 10 = -2.5, while x is carried over unchanged.
  EXPECT_EQ(gm.player->position(), (eng::Vec3{3, 7.5f - 10, 0}));
  EXPECT_EQ(engine.findAllWithTag("Player").size(), 1u);  // only the first object makes a player
  // Row 2 would give 5.5 by the usual rule, but the flag ignores its map height and stands at 0.8;
  // only its x comes from the map.
  EXPECT_EQ(engine.findWithTag("FinishFlag")->position(), (eng::Vec3{150, 0.8f, 0}));
  EXPECT_EQ(engine.findWithTag("Coin")->position(), (eng::Vec3{7, 3.5f, 0}));
}

TEST_F(MapLoaderTest, SolidBoxesAreSizedFromTheirRectangles) {
  // The rectangle is 64 by 2 tiles with its top left corner at tile (0, 13), given in pixels as
  // the helper expects.
  const auto map = load(mapWith(layer("physics", object(1, 0, 13, "", "", 64 * 32, 2 * 32))));
  loader->OnMapLoaded(map);
  eng::GameObject* ground = engine.findWithTag("Physics");
  ASSERT_NE(ground, nullptr);
  const auto* box = ground->getComponent<eng::BoxCollider2D>();
  EXPECT_EQ(box->size(), (eng::Vec2{64, 2}));
  // The object sits at the rectangle's top left corner, but a box is placed by its centre, so the
  // offset is half the width to the right and half the height down. Here the box covers x 0 to 64
  // and y -7.5 to -5.5.
  EXPECT_EQ(box->offset(), (eng::Vec2{32, -1}));
  EXPECT_EQ(ground->position(), (eng::Vec3{0, -5.5f, 0}));
}

TEST_F(MapLoaderTest, RightBoundIsTheMapWidthOrTheBonusRoomStart) {
  // With no bonus room in the map, the right bound is simply the full width of 200 tiles.
  loader->OnMapLoaded(load(mapWith(layer("coins", object(1, 3, 3)))));
  EXPECT_EQ(GameManager::Instance().mapBoundsMax, 200);
  EXPECT_EQ(GameManager::Instance().mapWidth, 200);

  // Only the manager is cleared between the two loads. The engine and the loader are kept, so the
  // coin from the first map is still in the world and the checks below must not depend on an empty
  // one.
  GameManager::ResetForTests();
  loader->OnMapLoaded(load(mapWith(layer(
      "hidden_bonus_level", object(1, 180, 0, "isHiddenBonus", "water") + object(2, 182, 2, "fall") +
                                object(3, 60, 9, "spawn") + object(4, 58, 9, "enter")))));
  const GameManager& gm = GameManager::Instance();
  // The object marked isHiddenBonus stands at x 180, so the main level now ends there, while
  // mapWidth further down still reports the full 200. Its second word, "water", chooses the room
  // type.
  EXPECT_EQ(gm.mapBoundsMax, 180);
  EXPECT_EQ(gm.bonusMapPosition, 180);
  EXPECT_EQ(gm.BonusLevelType, Enums::BonusLevelType::Water);
  // The fall and spawn objects are recorded as plain points with the usual height rule: 7.5 - 2 =
  // 5.5 and 7.5 - 9 = -1.5.
  EXPECT_EQ(gm.bonusFallPosition, (eng::Vec2{182, 5.5f}));
  EXPECT_EQ(gm.bonusSpawnPosition, (eng::Vec2{60, -1.5f}));
  // Unlike fall and spawn, the enter word places an object, built from bonusEnterPrefab.
  EXPECT_NE(engine.findWithTag("BonusEnter"), nullptr);
  EXPECT_EQ(gm.mapWidth, 200);
}

}  // namespace

namespace {

// One map that must be refused: the file name to write, its contents, and a fragment that the
// reported error has to contain. The broken file must be reported by its name and the oversized
// one by the limit it passes.
struct BadMap {
  const char* name;
  const char* text;
  const char* reportNames;
};

// A broken file, and a layer far larger than any level (refused before its
// data is read: each cell would become a drawn quad).
const BadMap kBadMaps[] = {
    {"wob-broken.tmx", "<map width=\"2000000000\" height=\"15\" tilewidth=\"32\" tileheight=\"32\"", "wob-broken.tmx"},
    {"wob-huge.tmx",
     "<map version=\"1.10\" orientation=\"orthogonal\" width=\"2000\" height=\"2000\" tilewidth=\"32\" "
     "tileheight=\"32\"><layer id=\"1\" name=\"ground\" width=\"2000\" height=\"2000\">"
     "<data encoding=\"base64\" compression=\"zlib\">eJwDAAAAAAE=</data></layer></map>",
     "pass the limit"},
};

TEST_F(MapLoaderTest, ABrokenOrOversizedMapIsNotBuiltAndTheFailureIsReported) {
  for (const BadMap& bad : kBadMaps) {
    // The text goes through a real file, so that LoadMap is tested along its own path of opening
    // and reading overrideMap.
    const std::string path = testing::TempDir() + "/" + bad.name;
    {
      std::FILE* f = std::fopen(path.c_str(), "w");
      std::fputs(bad.text, f);
      // The file must be closed before LoadMap runs; until then the text may still sit in the
      // stream's buffer.
      std::fclose(f);
    }
    // Declared inside the loop so that the second map cannot pass on the first map's message. The
    // callback refers to this local, which is why it is set anew on each pass before LoadMap.
    std::string reported;
    loader->overrideMap = path;
    loader->onLoadFailed = [&](const std::string& e) { reported = e; };
    loader->LoadMap();
    EXPECT_NE(reported.find(bad.reportNames), std::string::npos) << reported;
    EXPECT_EQ(engine.findWithTag("Player"), nullptr) << bad.name;
    std::remove(path.c_str());
  }
}

TEST(ShippedLevels, EveryLevelBuildsWithTheRealTemplates) {
  const std::string dataRoot = std::string(WOB_SOURCE_DIR) + "/data";
  eng::Assets::setDataRoot(dataRoot);
  // Every map committed, whatever their number.
  for (int level = 1; std::filesystem::exists(dataRoot + "/levels/level" + std::to_string(level) + ".tmx"); ++level) {
    // Each level gets a cleared manager and its own engine, so no objects or scores carry over.
    // The loop ends at the first missing number, so the level files must be numbered from 1
    // without gaps for all of them to be covered.
    GameManager::ResetForTests();
    eng::Engine engine;
    auto& loader = engine.createObject("MapLoader").addComponent<MapLoader>();
    LevelTemplates::Configure(loader, GameAssets::Get());
    loader.overrideMap = dataRoot + "/levels/level" + std::to_string(level) + ".tmx";
    engine.buildScope([&] { loader.LoadMap(); });
    // Checked first and compared with the empty string, so that a failed load prints its reason
    // ahead of the failures that follow from it.
    EXPECT_EQ(loader.lastError(), "") << "level " << level;
    const GameManager& gm = GameManager::Instance();
    EXPECT_TRUE(gm.player) << "level " << level;
    EXPECT_GE(gm.maxScore, 2500) << "level " << level;  // at least the finish
    EXPECT_GT(gm.mapWidth, 50) << "level " << level;
    // A level ends at its flag, or at a boss whose defeat finishes it.
    const auto enemies = engine.findAllWithTag("Enemy");
    // rfind with position 0 can match only at the very start, so this asks whether the name begins
    // with "Boss"; "Boss1" matches, while a name with the word further in does not.
    const bool boss = std::any_of(enemies.begin(), enemies.end(),
                                  [](const auto* o) { return o->name().rfind("Boss", 0) == 0; });
    EXPECT_TRUE(engine.findWithTag("FinishFlag") != nullptr || boss) << "level " << level;
    EXPECT_FALSE(engine.findAllWithTag("Physics").empty()) << "level " << level;
  }
  eng::Assets::setDataRoot("");
}

// Every enemy the map can name is there to meet, even before it moves: an
// object tagged "Enemy" with a drawn look and a trigger on every part.
TEST(ShippedLevels, EveryEnemyTemplateBuildsATaggedVisibleObject) {
  GameAssets::Get().Load(std::string(WOB_BUILD_DIR) + "/data");
  GameManager::ResetForTests();
  eng::Engine engine;
  auto& loader = engine.createObject("MapLoader").addComponent<MapLoader>();
  LevelTemplates::Configure(loader, GameAssets::Get());
  // These point into the loader's own fields, so the loader must have been configured already and
  // must outlive the array. A new enemy template has to be added here by hand to be covered.
  const eng::Template* enemies[] = {
      &loader.mushroomPrefab,   &loader.snailPrefab,   &loader.turtlePrefab,      &loader.frogPrefab,
      &loader.hedgehogPrefab,   &loader.spiderPrefab,  &loader.birdPrefab,        &loader.verticalBirdPrefab,
      &loader.beePrefab,        &loader.chainPrefab,   &loader.chainLongPrefab,   &loader.fireballPrefab,
      &loader.sawPrefab,        &loader.flyingFishPrefab, &loader.fallingBlockPrefab, &loader.seaBombPrefab,
      &loader.seaFishPrefab,    &loader.octopusPrefab, &loader.crabPrefab,        &loader.cactusPrefab,
      &loader.cannonPrefab,     &loader.boss1Prefab,   &loader.boss2Prefab,       &loader.boss3Prefab,
      &loader.boss4Prefab,      &loader.boss5Prefab,   &loader.boss6Prefab,       &loader.boss7Prefab,
      &loader.boss8Prefab};
  for (const eng::Template* t : enemies) {
    // An ASSERT ends the whole test at the first empty template, since there would be nothing to
    // instantiate in the steps below.
    ASSERT_TRUE(*t) << "a template the builder names is empty";
    eng::GameObject* o = nullptr;
    engine.buildScope([&] { o = &engine.instantiate(*t, {10, 0, 0}); });
    EXPECT_TRUE(o->compareTag("Enemy")) << o->name();
    const auto looks = o->getComponentsInChildren<eng::SpriteRenderer>();
    // Without this check an enemy with no renderers would pass, because the loop below would have
    // nothing to test.
    ASSERT_FALSE(looks.empty()) << o->name();
    for (const eng::SpriteRenderer* r : looks) EXPECT_NE(r->sprite, nullptr) << o->name();
    // Players meet enemies through triggers tagged "Enemy"; solid boxes only meet the ground.
    const auto boxes = o->getComponentsInChildren<eng::BoxCollider2D>();
    ASSERT_FALSE(boxes.empty()) << o->name();
    int enemyTriggers = 0;
    for (const eng::BoxCollider2D* b : boxes) {
      // The tag is read from the object that owns the box, which may be a child, and not from the
      // root. A root tagged "Enemy" is therefore not enough if its trigger sits on an untagged
      // part.
      if (b->isTrigger() && b->gameObject().compareTag("Enemy")) ++enemyTriggers;
      if (!b->isTrigger()) {
        EXPECT_EQ(b->gameObject().layer(), PhysicsLayers::kEnemy) << o->name();
      }
    }
    EXPECT_GT(enemyTriggers, 0) << o->name();
    EXPECT_NE(o->getComponent<EnemyControllerBase>(), nullptr) << o->name();
  }
  GameAssets::Get().Clear();
}

}  // namespace

namespace {

// One table over the object layers and words the builder reads: each row is
// a layer with one object, and where the builder must put what it makes.
struct BuilderRow {
  const char* what;
  std::string layers;
  // Receives both the engine and the manager because some words place an object while others only
  // record a point or a room type in the manager.
  std::function<void(eng::Engine&, const GameManager&)> check;
};

eng::Template taggedBox(const std::string& tag) {
  return {tag, [tag](eng::GameObject& root) {
            root.setTag(tag);
            root.addComponent<eng::BoxCollider2D>().setTrigger(true);
          }};
}

// Returns void because ASSERT macros need it. A failed ASSERT leaves only this helper, and the
// calling code carries on.
void expectAt(eng::Engine& e, const char* tag, eng::Vec3 at) {
  const eng::GameObject* o = e.findWithTag(tag);
  ASSERT_NE(o, nullptr) << tag;
  EXPECT_EQ(o->position(), at) << tag;
}

void expectBox(eng::Engine& e, const char* tag, eng::Vec3 at, eng::Vec2 size) {
  expectAt(e, tag, at);
  // The object is looked up and checked again because a failed ASSERT in expectAt does not stop
  // this function.
  const eng::GameObject* o = e.findWithTag(tag);
  ASSERT_NE(o, nullptr) << tag;
  const auto* box = o->getComponent<eng::BoxCollider2D>();
  ASSERT_NE(box, nullptr) << tag;
  EXPECT_EQ(box->size(), size) << tag;
  // For a 3 by 2 box the offset must be (1.5, -1), which keeps the object at the top left corner.
  EXPECT_EQ(box->offset(), (eng::Vec2{size.x / 2, -size.y / 2})) << tag;
}

TEST(LevelBuilder, EveryLayerAndWordPlacesItsObjectWhereTheMapSays) {
  // Each pair joins a template field to the layer that should use it. The layer name also serves
  // as the tag, so a layer wired to the wrong field fails when its tag is looked up.
  const std::pair<eng::Template MapLoader::*, const char*> tutorials[] = {
      {&MapLoader::JumpTuto, "JumpTutorial"},           {&MapLoader::SitTuto, "SitTutorial"},
      {&MapLoader::FireTuto, "FireTutorial"},           {&MapLoader::JumpMonsterTuto, "JumpMonsterTutorial"},
      {&MapLoader::JumpBlockTuto, "JumpBlockTutorial"}, {&MapLoader::JumpKillMonsterUpTuto, "JumpKillMonsterUpTutorial"}};
  const std::pair<eng::Template MapLoader::*, const char*> platforms[] = {
      {&MapLoader::quadPlatofrmPrefab, "platform_motor_big"},
      {&MapLoader::jointPlatofrmPrefab, "platform_motor"},
      {&MapLoader::zigZagPlatofrmPrefab, "platform_zigzag"},
      {&MapLoader::gravityPlatofrmPrefab, "platform_gravity"},
      {&MapLoader::verticalPlatofrmPrefab, "platform_vertical"},
      {&MapLoader::verticalMultiplePlatofrmPrefab, "platform_vertical_multiple"},
      {&MapLoader::horizontalPlatofrmPrefab, "platform_horizontal"}};
  // Every template a plain object tagged with what it is.
  const auto configure = [&](MapLoader& l) {
    l.cameraSize = 7.5f;
    l.mushroomPrefab = taggedBox("Enemy");
    l.trapPrefab = taggedBox("Trap");
    l.checkpointPrefab = taggedBox("Checkpoint");
    l.trampolinePrefab = taggedBox("Trampoline");
    l.enemyObstaclePrefab = taggedBox("EnemyObstacle");
    l.bonusCloudsExitPrefab = taggedBox("BonusCloudsExit");
    l.bonusExitPrefab = taggedBox("BonusExit");
    // The pointer to member picks the field on whichever loader is passed in, so the same tables
    // can configure a fresh loader for every row.
    for (const auto& [field, layerName] : tutorials) l.*field = taggedBox(layerName);
    for (const auto& [field, layerName] : platforms) l.*field = taggedBox(layerName);
  };

  using GM = GameManager;
  using Type = Enums::BonusLevelType;
  // The heights follow from the camera size of 7.5: row 12 gives -4.5, row 10 gives -2.5 and row 1
  // gives 6.5.
  std::vector<BuilderRow> rows = {
      // An enemy's map y (down from the top) becomes a world height.
      {"enemy", layer("enemies", object(1, 20, 12, "worm")),
       [](eng::Engine& e, const GM&) { expectAt(e, "Enemy", {20, -4.5f, 0}); }},
      {"trap sized from its rectangle", layer("trap", object(1, 30, 10, "", "", 3 * 32, 2 * 32)),
       [](eng::Engine& e, const GM&) { expectBox(e, "Trap", {30, -2.5f, 0}, {3, 2}); }},
      {"enemy obstacle sized", layer("enemies_obstacles", object(1, 31, 11, "", "", 32, 4 * 32)),
       [](eng::Engine& e, const GM&) { expectBox(e, "EnemyObstacle", {31, -3.5f, 0}, {1, 4}); }},
      {"checkpoint", layer("checkpoint", object(1, 40, 11)),
       [](eng::Engine& e, const GM&) { expectAt(e, "Checkpoint", {40, -3.5f, 0}); }},
      {"trampoline", layer("trampoline", object(1, 45, 12)),
       [](eng::Engine& e, const GM&) { expectAt(e, "Trampoline", {45, -4.5f, 0}); }},
      {"exit pipe", layer("hidden_bonus_level", object(1, 47, 9, "exit")),
       [](eng::Engine& e, const GM&) { expectAt(e, "BonusExit", {47, -1.5f, 0}); }},
      {"underground room", layer("hidden_bonus_level", object(1, 150, 0, "isHiddenBonus", "under")),
       [](eng::Engine&, const GM& gm) {
         EXPECT_EQ(gm.BonusLevelType, Type::Underground);
         EXPECT_EQ(gm.bonusMapPosition, 150);
       }},
      {"cloud room", layer("hidden_bonus_level", object(1, 150, 0, "isHiddenBonus", "cloud")),
       [](eng::Engine&, const GM& gm) { EXPECT_EQ(gm.BonusLevelType, Type::Clouds); }},
      {"clouds enter", layer("hidden_bonus_level", object(1, 152, 3, "clouds_enter")),
       [](eng::Engine&, const GM& gm) { EXPECT_EQ(gm.bonusFallPosition, (eng::Vec2{152, 4.5f})); }},
      {"clouds exit sized", layer("hidden_bonus_level", object(1, 170, 1, "clouds_exit", "", 2 * 32, 3 * 32)),
       [](eng::Engine& e, const GM&) { expectBox(e, "BonusCloudsExit", {170, 6.5f, 0}, {2, 3}); }},
      {"clouds finish", layer("hidden_bonus_level", object(1, 175, 6, "clouds_finish")),
       [](eng::Engine&, const GM& gm) { EXPECT_EQ(gm.bonusCloudsSpawn, (eng::Vec2{175, 1.5f})); }},
  };
  for (const auto& [field, layerName] : tutorials) {
    // Copied into a named string because the check runs later and must own its tag; before C++20 a
    // lambda cannot capture a structured binding such as layerName directly.
    const std::string tag = layerName;
    rows.push_back({layerName, layer(layerName, object(1, 60, 4)),
                    [tag](eng::Engine& e, const GM&) { expectAt(e, tag.c_str(), {60, 3.5f, 0}); }});
  }
  for (const auto& [field, layerName] : platforms) {
    const std::string tag = layerName;
    // The "2" fills the object's first property, but these templates have no platform component to
    // receive it, so only the placement is checked: 7.5 - 6 = 1.5.
    rows.push_back({layerName, layer(layerName, object(1, 80, 6, "2")),
                    [tag](eng::Engine& e, const GM&) { expectAt(e, tag.c_str(), {80, 1.5f, 0}); }});
  }
  for (const BuilderRow& row : rows) {
    // The helpers know only the tag, so the trace adds the row's name to any failure inside them.
    SCOPED_TRACE(row.what);
    eng::Engine e;
    GameManager::ResetForTests();
    MapLoader& fresh = e.createObject("MapLoader").addComponent<MapLoader>();
    configure(fresh);  // a fresh world per row, so rows cannot see each other's objects
    fresh.OnMapLoaded(load(mapWith(row.layers)));
    row.check(e, GameManager::Instance());
  }
}

}  // namespace
