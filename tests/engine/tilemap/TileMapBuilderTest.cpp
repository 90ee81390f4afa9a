// Building a map's tile layers: one drawn layer per visible tile layer,
// placed by its offset and faded by its opacity, and a box with the
// caller's tag for every collision rectangle of every tile, turned with a
// flipped tile.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tilemap/TileLayerRenderer.h"
#include "engine/tilemap/TileMapBuilder.h"
#include "engine/tmx/Loader.h"

namespace {

// Tile 2 (gid 2) is solid in its lower half; the last ground cell shows it
// flipped upside down (0x40000000), so its solid half is the upper one.
const char* kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="3" height="2" tilewidth="32" tileheight="32">
 <tileset firstgid="1" name="t" tilewidth="32" tileheight="32" tilecount="2" columns="2">
  <image source="t.png" width="64" height="32"/>
  <tile id="1"><objectgroup><object id="1" x="0" y="16" width="32" height="16"/></objectgroup></tile>
 </tileset>
 <layer id="1" name="ground" width="3" height="2"><data encoding="csv">
0,0,0,
1,2,1073741826
</data></layer>
 <layer id="2" name="hidden" width="3" height="2" visible="0"><data encoding="csv">1,1,1,1,1,1</data></layer>
 <layer id="3" name="deco" width="3" height="2" opacity="0.5" offsetx="16" offsety="32"><data encoding="csv">1,0,0,0,0,0</data></layer>
</map>
)";

class TileMapBuilder : public ::testing::Test {
 protected:
  void SetUp() override {
    files.add("maps/t.png", "");
    eng::tmx::LoadOptions options;
    options.files = &files;
    auto result = eng::tmx::loadMapFromString(kMap, "maps/test.tmx", options);
    ASSERT_TRUE(result.map) << result.error;
    map = std::move(*result.map);
    std::string error;
    ASSERT_TRUE(eng::tilemap::buildTileLayers(engine, map, parent, 3, kTop, kSolidTag, error)) << error;
  }
  static constexpr float kTop = 7.5f;
  static constexpr const char* kSolidTag = "Walls";  // whatever the game calls its ground
  eng::tmx::MemoryFiles files;
  eng::tmx::Map map;
  eng::Engine engine;
  eng::GameObject& parent = engine.createObject("Tiles");
};

TEST_F(TileMapBuilder, OneDrawnLayerPerVisibleLayerPlacedAndFaded) {
  ASSERT_EQ(parent.children().size(), 2u) << "the hidden layer is not built";
  const eng::GameObject& ground = *parent.children()[0];
  const eng::GameObject& deco = *parent.children()[1];
  EXPECT_EQ(ground.name(), "TileLayer ground");
  const auto& groundTiles = *ground.getComponent<eng::TileLayerRenderer>();
  EXPECT_EQ(groundTiles.cells.size(), 3u);
  EXPECT_EQ(groundTiles.sortingOrder, 3);
  EXPECT_EQ(ground.position(), (eng::Vec3{0, kTop, 0}));

  const auto& decoTiles = *deco.getComponent<eng::TileLayerRenderer>();
  EXPECT_EQ(decoTiles.sortingOrder, 4);
  EXPECT_FLOAT_EQ(decoTiles.color().a, 0.5f);
  EXPECT_EQ(deco.position(), (eng::Vec3{0.5f, kTop - 1, 0})) << "offsets in pixels become units, y downward";
}

TEST_F(TileMapBuilder, CollisionRectanglesBecomePhysicsBoxesTurnedWithTheTile) {
  const eng::GameObject& ground = *parent.children()[0];
  ASSERT_EQ(ground.children().size(), 2u) << "only the tile with a shape is solid";
  for (const eng::GameObject* solid : ground.children()) {
    EXPECT_TRUE(solid->compareTag(kSolidTag));
    EXPECT_EQ(solid->getComponent<eng::BoxCollider2D>()->size(), (eng::Vec2{1, 0.5f}));
  }
  const eng::GameObject& plain = *ground.children()[0];
  const eng::GameObject& flipped = *ground.children()[1];
  EXPECT_EQ(plain.localPosition(), (eng::Vec3{1, -1, 0}));
  EXPECT_EQ(plain.getComponent<eng::BoxCollider2D>()->offset(), (eng::Vec2{0.5f, -0.75f})) << "the lower half";
  EXPECT_EQ(flipped.localPosition(), (eng::Vec3{2, -1, 0}));
  EXPECT_EQ(flipped.getComponent<eng::BoxCollider2D>()->offset(), (eng::Vec2{0.5f, -0.25f})) << "flipped: the upper half";
}

}  // namespace
