/*
 * Follows a level from sketch text to a map file: picking ground tiles by their open sides,
 * joining cells into boxes, looking up tile ids by name, laying out the level and writing it as
 * TMX. The layout and round-trip tests share one sketch and one small tile list, so a change to
 * either shifts the numbers expected in both. The round trip hands the written text to the game's
 * own loader, with its files held in memory, once for each encoding.
 */
#include "engine/tmx/FileAccess.h"
#include "engine/tmx/Loader.h"
#include "tools/levelgen/CellRects.h"
#include "tools/levelgen/GroundTiles.h"
#include "tools/levelgen/LevelLayout.h"
#include "tools/levelgen/TileNames.h"
#include "tools/levelgen/TmxWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using levelgen::CellRect;

// The top edge outranks the bottom one: open at top, bottom and right gives "tr". The bottom also
// gives way when both sides are open, so bottom, left and right give "lr". All four open sides
// have a name of their own.
TEST(GroundTiles, EdgesFollowTheOpenSides) {
  struct Case {
    // The flags stand in the order top, bottom, left, right, as {true, false, true, false} giving
    // "tl" shows.
    levelgen::OpenSides open;
    const char* name;
  };
  const Case cases[] = {
      {{false, false, false, false}, "w/ground_m"},  {{true, false, false, false}, "w/ground_t"},
      {{true, false, true, false}, "w/ground_tl"},   {{true, true, false, true}, "w/ground_tr"},
      {{true, false, true, true}, "w/ground_tlr"},   {{false, false, true, true}, "w/ground_lr"},
      {{false, false, true, false}, "w/ground_l"},   {{false, true, false, false}, "w/ground_b"},
      {{false, true, false, true}, "w/ground_br"},   {{false, true, true, true}, "w/ground_lr"},
      {{true, true, true, true}, "w/ground_single"},
  };
  for (const Case& c : cases) EXPECT_EQ(levelgen::groundTileName("w", c.open), c.name);
}

// '#' marks a filled cell. The width comes from the first row, so there must be at least one row
// and the others must be as long.
std::vector<CellRect> rectsOf(const std::vector<std::string>& rows) {
  return levelgen::cellRects(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                             [&](int x, int y) { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#'; });
}

// In the first picture the block at columns 5 and 6 stands on a floor run from 3 to 6. The spans
// differ, so they stay two boxes, {5, 1, 2, 2} and {3, 3, 4, 2}, while the two equal floor rows
// become one box of height 2.
TEST(CellRects, RowsJoinOnlyWhenTheySpanTheSameColumns) {
  // A wall on a two-row floor with a pit, and a stair: one box per step.
  EXPECT_EQ(rectsOf({"..#....",
                     "..#..##",
                     ".....##",
                     "##.####",
                     "##.####"}),
            (std::vector<CellRect>{{2, 0, 1, 2}, {5, 1, 2, 2}, {0, 3, 2, 2}, {3, 3, 4, 2}}));
  // Each stair row starts one column further left, so no two rows join and each box is one tile
  // high.
  EXPECT_EQ(rectsOf({"...#", "..##", ".###"}), (std::vector<CellRect>{{3, 0, 1, 1}, {2, 1, 2, 1}, {1, 2, 3, 1}}));
  EXPECT_TRUE(rectsOf({"...", "..."}).empty());
}

// The tileset declares nine tiles, so the ids put into it run from 0 to 8.
std::string tsx(const std::string& tiles) {
  return R"(<tileset name="t" tilewidth="32" tileheight="32" tilecount="9" columns="3">)" + tiles + "</tileset>";
}
// The reader takes a tile's name from its property called "name".
std::string namedTile(int id, const std::string& name) {
  return "<tile id=\"" + std::to_string(id) + R"("><properties><property name="name" value=")" + name +
         R"("/></properties></tile>)";
}

TEST(TileNames, MapNamesToIdsAndRefuseAmbiguity) {
  const auto ok = levelgen::readTileNames(
      tsx(namedTile(0, "a/ground_t") + namedTile(7, "common/spikes") + R"(<tile id="8"><properties/></tile>)"), "t.tsx");
  ASSERT_TRUE(ok) << ok.error;
  // Three tiles are listed, but tile 8 has no name and is left out without an error.
  EXPECT_EQ(ok.names->size(), 2u);
  EXPECT_EQ(ok.names->find("common/spikes"), 7u);
  // Names match as a whole: "a/ground" is the beginning of a known name and still finds nothing.
  EXPECT_EQ(ok.names->find("a/ground"), std::nullopt);

  EXPECT_EQ(levelgen::readTileNames(tsx(namedTile(1, "x") + namedTile(2, "x")), "t.tsx").error,
            "t.tsx: tile name 'x' is used twice");
  EXPECT_EQ(levelgen::readTileNames("<map/>", "t.tsx").error, "t.tsx: no <tileset> element");
  EXPECT_FALSE(levelgen::readTileNames("<tileset", "t.tsx"));
}

// A tile's id is its place in this list, from 0 for "w/ground_tl" to 6 for "spikes". Reordering
// the names changes the gids expected below.
levelgen::TileNames testTiles() {
  levelgen::TileNames t;
  const char* names[] = {"w/ground_tl", "w/ground_t", "w/ground_tr", "w/ground_l", "w/ground_m", "w/ground_r", "spikes"};
  for (std::uint32_t i = 0; i < std::size(names); ++i) t.add(names[i], i);
  return t;
}

// Six cells wide and four high. '^' stands for both a picture and an area, and B carries an empty
// property 2, a shift of half a tile and a height of 2.
const char* kSketch =
    "height 4\n"
    "legend\n"
    "G ground w\n"
    "^ tile spikes + area trap\n"
    "@ object player\n"
    "e object enemies 1=snail\n"
    "B object destroyable_blocks 1=1 2= dx=0.5 h=2\n"
    "grid\n"
    ".@...B\n"
    "....e.\n"
    "GG^^GG\n"
    "GGGGGG\n";

// The encoding is set after parsing, so the same text serves both encodings. The checks are EXPECT
// because ASSERT cannot be used in a function that returns a value.
levelgen::Level layout(const char* text, levelgen::Encoding encoding = levelgen::Encoding::Csv) {
  auto sketch = levelgen::parseSketch(text);
  EXPECT_TRUE(sketch) << sketch.error;
  sketch.sketch->encoding = encoding;
  auto level = levelgen::layoutLevel(*sketch.sketch, testTiles());
  EXPECT_TRUE(level) << level.error;
  return *level.level;
}

// The gids compared start at index 12, which is row 2 of a map six wide. In "GG^^GG" the second G
// is open at the top and right, giving "tr", id 2 and gid 3; the G after the spikes gives "tl", id
// 0 and gid 1.
TEST(LevelLayout, PlacesTilesSolidBoxesObjectsAndAreas) {
  const levelgen::Level level = layout(kSketch);
  EXPECT_EQ(level.width, 6);
  EXPECT_EQ(level.height, 4);
  // gids are ids + 1. The map's edges count as ground; the spikes are not
  // ground, so the cells beside them show edges and those under them a top.
  EXPECT_EQ(std::vector<std::uint32_t>(level.gids.begin() + 12, level.gids.end()),
            (std::vector<std::uint32_t>{2, 3, 7, 7, 1, 2, 5, 5, 2, 2, 5, 5}));
  EXPECT_EQ(level.gids[5], 0u);  // an object's cell has no picture

  ASSERT_EQ(level.layers[0].name, "physics");  // first, whatever the legend order
  std::vector<CellRect> boxes;
  for (const levelgen::MapObject& o : level.layers[0].objects)
    boxes.push_back({int(o.x), int(o.y), int(o.w), int(o.h)});
  // The spikes split row 2 into two boxes. The full bottom row spans other columns, so it stays a
  // box of its own.
  EXPECT_EQ(boxes, (std::vector<CellRect>{{0, 2, 2, 1}, {4, 2, 2, 1}, {0, 3, 6, 1}}));

  ASSERT_NE(level.layer("trap"), nullptr);
  // The two neighbouring '^' cells join into a single area two tiles wide.
  ASSERT_EQ(level.layer("trap")->objects.size(), 1u);
  const levelgen::MapObject& trap = level.layer("trap")->objects[0];
  EXPECT_EQ((CellRect{int(trap.x), int(trap.y), int(trap.w), int(trap.h)}), (CellRect{2, 2, 2, 1}));

  const levelgen::MapObject& block = level.layer("destroyable_blocks")->objects.at(0);
  // B stands in column 5, and dx=0.5 moves it to 5.5.
  EXPECT_FLOAT_EQ(block.x, 5.5f);
  EXPECT_FLOAT_EQ(block.h, 2.0f);
  EXPECT_EQ(level.layer("enemies")->objects.at(0).name, "snail");
}

TEST(LevelLayout, UnknownTileAndDoublePictureNameTheLegendLine) {
  auto s1 = levelgen::parseSketch("height 1\nlegend\nx tile nowhere\ngrid\nx\n");
  ASSERT_TRUE(s1);
  EXPECT_EQ(levelgen::layoutLevel(*s1.sketch, testTiles()).error, "line 3: tile 'nowhere' is not in the tileset");
  auto s2 = levelgen::parseSketch("height 1\nlegend\n\nx tile spikes + solid spikes\ngrid\nx\n");
  ASSERT_TRUE(s2);
  EXPECT_EQ(levelgen::layoutLevel(*s2.sketch, testTiles()).error, "line 4: 'x' has more than one picture");
}

// The written map, read back by the game's reader, shows the same level.
class TmxRoundTrip : public testing::TestWithParam<levelgen::Encoding> {};

TEST_P(TmxRoundTrip, ReaderSeesTilesObjectsAndProperties) {
  const levelgen::Level level = layout(kSketch, GetParam());
  eng::tmx::MemoryFiles files;
  // The map lies in data/levels and refers to ../tiles/wobbleton.tsx, which leads to this path. A
  // picture of 128 by 64 holds 4 by 2 tiles, enough for the highest gid used, 7.
  files.add("data/tiles/wobbleton.tsx",
            R"(<tileset name="t" tilewidth="32" tileheight="32" tilecount="8" columns="4">)"
            R"(<image source="t.png" width="128" height="64"/></tileset>)");
  files.add("data/tiles/t.png", "");
  eng::tmx::LoadOptions options;
  options.root = "data";
  options.files = &files;
  const auto result = eng::tmx::loadMapFromString(levelgen::writeTmx(level), "data/levels/test.tmx", options);
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Map& map = *result.map;
  EXPECT_EQ(map.width, 6);
  EXPECT_EQ(map.tileWidth, 32);
  const auto layers = map.tileLayers();
  ASSERT_EQ(layers.size(), 1u);
  // Gids are compared as numbers, so this tileset needs no tile names.
  EXPECT_EQ(layers[0]->tiles.gids, level.gids);

  const auto blocks = map.levelObjects("destroyable_blocks");
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].rect, (eng::Rect{5.5f, 0, 1, 2}));
  EXPECT_EQ(blocks[0].property("1"), "1");
  ASSERT_NE(blocks[0].object->properties.find("2"), nullptr);  // present though empty
  EXPECT_EQ(blocks[0].property("2"), "");
  // The same three boxes as in the layout test.
  EXPECT_EQ(map.levelObjects("physics").size(), 3u);
  EXPECT_EQ(map.levelObjects("enemies").at(0).property("1"), "snail");
  EXPECT_EQ(map.levelObjects("player").at(0).rect, (eng::Rect{1, 0, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Encodings, TmxRoundTrip,
                         testing::Values(levelgen::Encoding::Csv, levelgen::Encoding::Base64Zlib));

}  // namespace
