/*
 * Checks what a loaded map offers beyond its tile data: tilesets, layers in groups, and the paths
 * of the files it refers to. Gids are followed through the lookup of a tileset to a tile, with
 * ranges that are written out, derived from the image, or full of gaps. Nested layers are checked
 * for both their own values and the effective ones combined with their groups. All but the last
 * test load from the in-memory fixtures; that one writes the same files to a temporary folder and
 * loads them from there.
 */
#include "engine/tmx/Loader.h"
#include "tests/engine/tmx/TmxFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using eng::tmx::LayerKind;

// Twelve gids for a 4x3 layer, taken from both fixture tilesets and free of flip bits.
const std::string kCsvLayer = tmxtest::dataXml({1, 2, 0, 3, 0, 9, 12, 0, 4, 4, 8, 2}, 4, "csv");

TEST(Map, ReadsExternalAndEmbeddedTilesetsInFirstGidOrder) {
  const auto result = tmxtest::load(tmxtest::layerMap(kCsvLayer));
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Map& map = *result.map;
  ASSERT_EQ(map.tilesets.size(), 2u);

  const eng::tmx::Tileset& ground = map.tilesets[0];
  EXPECT_EQ(ground.firstGid, 1u);
  EXPECT_EQ(ground.source, "data/tiles/ground.tsx");
  // The reference is kept as written beside the resolved path, so the two differ once the tileset
  // lies in another folder than the map.
  EXPECT_EQ(ground.image.source, "ground.png");
  EXPECT_EQ(ground.image.path, "data/tiles/ground.png");  // relative to the tileset file
  EXPECT_EQ(ground.image.width, 72);
  EXPECT_EQ(ground.tileWidth, 16);
  EXPECT_EQ(ground.margin, 1);
  EXPECT_EQ(ground.spacing, 2);
  EXPECT_EQ(ground.columns, 4);
  EXPECT_EQ(ground.tileCount, 8u);

  // Lookup here is by id within the tileset, not by gid: tile 5 of this set is gid 6 on the map.
  const eng::tmx::TileInfo* solid = ground.tile(5);
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->type, "solid");
  EXPECT_EQ(solid->properties.text("kind"), "brick");
  ASSERT_EQ(solid->collision.size(), 2u);
  EXPECT_EQ(solid->collision[1].shape, eng::tmx::ObjectShape::Ellipse);
  // Two collision shapes but one rectangle: the ellipse is not turned into a box. The rectangle
  // stays in the tile's own pixels.
  ASSERT_EQ(solid->collisionRects().size(), 1u);
  EXPECT_EQ(solid->collisionRects()[0], (eng::Rect{0, 8, 16, 8}));
  ASSERT_EQ(ground.tile(6)->animation.size(), 2u);
  EXPECT_EQ(ground.tile(6)->animation[1].tileId, 7u);
  EXPECT_EQ(ground.tile(6)->animation[1].durationMs, 150);
  // Only tiles with an element of their own in the tileset have an entry. Tile 4 exists and can be
  // drawn, yet gives null here, so callers must check.
  EXPECT_EQ(ground.tile(4), nullptr);

  const eng::tmx::Tileset& items = map.tilesets[1];
  EXPECT_EQ(items.firstGid, 9u);
  EXPECT_TRUE(items.source.empty());
  EXPECT_EQ(items.image.path, "data/tiles/items.png");  // relative to the map

  // A gid resolves to the tileset with the highest firstgid not above it.
  EXPECT_EQ(map.tilesetFor(8), &ground);
  EXPECT_EQ(map.tilesetFor(9), &items);
  // The last set holds 4 tiles from gid 9, so 12 is its last gid and 13 belongs to no tileset.
  EXPECT_EQ(map.tilesetFor(13), nullptr);
  // Gid 10 is tile 10 - 9 = 1 of the items set, the one with properties.
  EXPECT_EQ(map.resolve(10).info->properties.text("kind"), "coin");
}

TEST(Map, DerivesColumnsAndCountFromTheImageWhenLeftOut) {
  const auto result = tmxtest::load(tmxtest::mapXml(R"(
 <tileset firstgid="13" name="derived" tilewidth="8" tileheight="8" margin="2" spacing="1">
  <image source="../tiles/items.png" width="31" height="13"/>
 </tileset>)"));
  ASSERT_TRUE(result) << result.error;
  // The fixtures put their two tilesets first and use gids up to 12, hence firstgid 13 and index
  // 2.
  const eng::tmx::Tileset& ts = result.map->tilesets[2];
  EXPECT_EQ(ts.columns, 3);  // 2 + 8+1+8+1+8 + 2 = 30 <= 31
  // One row needs 2 + 8 + 2 = 12 pixels; a second would need 9 more, 21 in all. The count is 3
  // columns times 1 row.
  EXPECT_EQ(ts.tileCount, 3u);  // one row fits in 13
}

TEST(Map, ReadsImageCollectionTilesets) {
  eng::tmx::MemoryFiles files = tmxtest::files();
  // The images are empty entries, so the sizes checked below can only come from the XML.
  files.add("data/tiles/tree.png", "");
  files.add("data/tiles/rock.png", "");
  const auto result = tmxtest::load(tmxtest::mapXml(R"(
 <tileset firstgid="13" name="props" tilewidth="32" tileheight="48" tilecount="2" columns="0">
  <grid orientation="orthogonal" width="1" height="1"/>
  <tile id="0"><image source="../tiles/tree.png" width="32" height="48"/></tile>
  <tile id="3"><image source="../tiles/rock.png" width="20" height="10"/></tile>
 </tileset>)"),
                                    files);
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Map& map = *result.map;
  EXPECT_TRUE(map.tilesets[2].isCollection());
  // Gid 16 is id 16 - 13 = 3. Ids in a collection may have gaps, so an id can exceed the tile
  // count of 2 and still be valid.
  const eng::tmx::TileRef rock = map.resolve(16);
  ASSERT_FALSE(rock.empty());
  EXPECT_EQ(rock.image->path, "data/tiles/rock.png");
  // Each tile of a collection has an image of its own, so the source is that whole image, not the
  // 32x48 of the tileset.
  EXPECT_EQ(rock.source, (eng::tmx::PixelRect{0, 0, 20, 10}));
  EXPECT_TRUE(map.resolve(14).empty());  // id 1 was never in the collection
}

TEST(Map, GroupsNestLayersAndCombineTheirLook) {
  const std::string body = R"(
 <properties><property name="music" value="castle"/></properties>
 <group id="3" name="world" offsetx="16" opacity="0.5">
  <layer id="4" name="ground" width="4" height="3" opacity="0.5" offsety="8" parallaxx="0.5">)" +
                           kCsvLayer + R"(</layer>
  <group id="5" name="hidden" visible="0">
   <objectgroup id="6" name="coins"><object id="1" x="0" y="0" width="16" height="16"/></objectgroup>
  </group>
 </group>
 <imagelayer id="7" name="sky" offsetx="4" repeatx="1"><image source="../tiles/items.png" width="32" height="32"/></imagelayer>
 <objectgroup id="8" name="coins" draworder="index"/>)";
  // These attributes replace the default ones, so the size has to be given again next to the
  // colour.
  const auto result = tmxtest::load(tmxtest::mapXml(body, R"(width="4" height="3" backgroundcolor="#336699")"));
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Map& map = *result.map;
  EXPECT_EQ(map.property("music"), "castle");
  EXPECT_EQ(map.property("none"), "");
  EXPECT_EQ(map.width, 4);
  EXPECT_EQ(map.height, 3);
  EXPECT_EQ(map.renderOrder, eng::tmx::RenderOrder::RightDown);
  EXPECT_EQ(map.backgroundColor, eng::Color::rgba8(0x33, 0x66, 0x99));

  std::vector<std::string> order;
  map.forEachLayer([&](const eng::tmx::Layer& l) { order.push_back(l.name); });
  // A group comes before its children, and siblings keep the order of the file. Hidden layers are
  // visited too.
  EXPECT_EQ(order, (std::vector<std::string>{"world", "ground", "hidden", "coins", "sky", "coins"}));

  const eng::tmx::Layer* ground = map.findLayer("ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_FLOAT_EQ(ground->opacity, 0.5f);
  // Opacity multiplies down the groups, 0.5 * 0.5 = 0.25, while offsets add up: 16 + 0 across and
  // 0 + 8 down.
  EXPECT_FLOAT_EQ(ground->effective.opacity, 0.25f);
  EXPECT_FLOAT_EQ(ground->effective.offsetX, 16);
  EXPECT_FLOAT_EQ(ground->effective.offsetY, 8);
  EXPECT_FLOAT_EQ(ground->effective.parallaxX, 0.5f);
  EXPECT_TRUE(ground->effective.visible);
  // The one tile layer sits inside a group, so the list has to reach into groups as well.
  ASSERT_EQ(map.tileLayers().size(), 1u);

  // Found inside the groups, depth-first, before the top-level layer of the same name.
  const eng::tmx::Layer* coins = map.objectLayer("coins");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->id, 6);
  // The layer itself is visible, but its group is not, and the effective value takes both into
  // account.
  EXPECT_FALSE(coins->effective.visible);
  EXPECT_TRUE(coins->visible);
  // A layer of that name exists, but it holds tiles; the lookup matches the kind as well as the
  // name.
  EXPECT_EQ(map.objectLayer("ground"), nullptr);
  EXPECT_EQ(map.objectLayer("missing"), nullptr);

  const eng::tmx::Layer* sky = map.findLayer("sky");
  EXPECT_EQ(sky->kind, LayerKind::Image);
  EXPECT_EQ(sky->image.path, "data/tiles/items.png");
  EXPECT_TRUE(sky->repeatX);
}

// The one test that reads the disk: the game loads its levels this way.
TEST(Map, LoadsFromDiskWithTheRootTheGamePasses) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("wob_tmx_" + std::to_string(::getpid()));
  fs::create_directories(dir / "data/levels");
  fs::create_directories(dir / "data/tiles");
  const eng::tmx::MemoryFiles memory = tmxtest::files();
  for (const char* name : {"data/tiles/ground.tsx", "data/tiles/ground.png", "data/tiles/items.png"}) {
    std::string text, problem;
    ASSERT_TRUE(memory.read(name, 1 << 20, text, problem));
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  const fs::path level = dir / "data/levels/level1.tmx";
  // The temporary stream closes at the end of the statement, so the text is on disk before the map
  // is loaded.
  std::ofstream(level, std::ios::binary) << tmxtest::layerMap(kCsvLayer);

  eng::tmx::LoadOptions options;
  // The level refers to ../tiles, which lies outside its own folder, so the root has to be the
  // common parent of both.
  options.root = (dir / "data").string();
  const auto result = eng::tmx::loadMap(level.string(), options);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.map->tilesets[0].image.path, (dir / "data/tiles/ground.png").generic_string());

  // By default only the map's own folder may be reached.
  const auto confined = eng::tmx::loadMap(level.string());
  EXPECT_FALSE(confined);
  EXPECT_NE(confined.error.find("leaves the allowed folder"), std::string::npos) << confined.error;

  const auto missing = eng::tmx::loadMap((dir / "data/levels/none.tmx").string(), options);
  EXPECT_NE(missing.error.find("none.tmx: file not found"), std::string::npos) << missing.error;
  fs::remove_all(dir);
}

}  // namespace
