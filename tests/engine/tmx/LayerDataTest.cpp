/*
 * Checks how tile layer data becomes a grid of gids and how the cells of that grid resolve to
 * tiles. The fixtures write the same twelve gids in six forms, and each form must load to an equal
 * grid. Another test follows single cells from the raw gid to tileset, source rectangle and flip
 * flags. The last one joins the chunks of infinite layers into one grid per layer and derives the
 * map's bounds from them.
 */
#include "engine/tmx/Gid.h"
#include "engine/tmx/Loader.h"
#include "tests/engine/tmx/TmxFixtures.h"

#include <gtest/gtest.h>

namespace {

using eng::tmx::Compression;
using eng::tmx::LayerKind;

// Includes an empty cell, tiles of both tilesets and flip bits.
const std::vector<std::uint32_t> kGids = {1, 2, 0, 3, 0x80000001u, 9, 12, 0, 4, 0x60000004u, 8, 0x10000002u};

// One way of writing the data element. The name becomes the suffix of the generated test, so it
// must be unique and hold only letters, digits or underscores; an empty encoding asks for plain
// tile elements.
struct Form {
  const char* name;
  const char* encoding;
  Compression compression;
};

// GoogleTest finds this through argument-dependent lookup when it prints a parameter, so it has to
// stay in the namespace of Form.
void PrintTo(const Form& f, std::ostream* out) { *out << f.name; }

class LayerEncodingTest : public ::testing::TestWithParam<Form> {};

TEST_P(LayerEncodingTest, DecodesTheSameLayer) {
  const Form f = GetParam();
  const auto result = tmxtest::load(tmxtest::layerMap(tmxtest::dataXml(kGids, 4, f.encoding, f.compression)));
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Layer* layer = result.map->findLayer("ground");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->kind, LayerKind::Tiles);
  EXPECT_EQ(layer->tiles.width, 4);
  EXPECT_EQ(layer->tiles.height, 3);
  // The grid keeps the raw values, flip bits included: 0x80000001 must come back unchanged. The
  // bits are only split off when a cell is resolved.
  EXPECT_EQ(layer->tiles.gids, kGids);
}

INSTANTIATE_TEST_SUITE_P(Forms, LayerEncodingTest,
                         ::testing::Values(Form{"xml", "", Compression::None}, Form{"csv", "csv", Compression::None},
                                           Form{"base64", "base64", Compression::None},
                                           Form{"zlib", "base64", Compression::Zlib},
                                           Form{"gzip", "base64", Compression::Gzip},
                                           Form{"zstd", "base64", Compression::Zstd}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LayerData, ResolvesCellsAcrossTilesetsWithSourceRectanglesAndFlips) {
  const auto result = tmxtest::load(tmxtest::layerMap(tmxtest::dataXml(kGids, 4, "csv")));
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Map& map = *result.map;
  const eng::tmx::Layer& layer = *map.findLayer("ground");

  EXPECT_TRUE(map.cell(layer, 2, 0).empty());

  // Ground tile 0 flipped horizontally: margin 1 around the image.
  const eng::tmx::TileRef flipped = map.cell(layer, 0, 1);
  // An empty cell has no tileset or image to look at, so the test must stop here before it follows
  // those pointers.
  ASSERT_FALSE(flipped.empty());
  EXPECT_EQ(flipped.tileset->name, "ground");
  EXPECT_EQ(flipped.gid, 1u);
  // Tile ids count from the tileset's firstgid: 0x80000001 without its flag is gid 1, and 1 - 1 =
  // 0.
  EXPECT_EQ(flipped.tileId, 0u);
  EXPECT_EQ(flipped.source, (eng::tmx::PixelRect{1, 1, 16, 16}));
  EXPECT_TRUE(flipped.flipHorizontal);
  EXPECT_FALSE(flipped.flipVertical);
  EXPECT_FALSE(flipped.flipDiagonal);
  EXPECT_EQ(flipped.image->path, "data/tiles/ground.png");

  // Ground tile 3 (last column) flipped vertically and diagonally.
  const eng::tmx::TileRef rotated = map.cell(layer, 1, 2);
  EXPECT_EQ(rotated.tileId, 3u);
  // A column step is tile width plus spacing, 16 + 2 = 18, so column 3 starts at 1 + 54 = 55.
  EXPECT_EQ(rotated.source, (eng::tmx::PixelRect{1 + 3 * 18, 1, 16, 16}));
  EXPECT_FALSE(rotated.flipHorizontal);
  EXPECT_TRUE(rotated.flipVertical);
  EXPECT_TRUE(rotated.flipDiagonal);

  // Ground tile 7: second row, spacing 2 between tiles.
  EXPECT_EQ(map.cell(layer, 2, 2).source, (eng::tmx::PixelRect{1 + 3 * 18, 1 + 18, 16, 16}));

  // The hexagonal rotation bit is masked off.
  const eng::tmx::TileRef hex = map.cell(layer, 3, 2);
  EXPECT_EQ(hex.gid, 2u);
  EXPECT_FALSE(hex.flipHorizontal || hex.flipVertical || hex.flipDiagonal);

  // Gids 9 and 12 belong to the embedded set from firstgid 9.
  const eng::tmx::TileRef item = map.cell(layer, 2, 1);
  EXPECT_EQ(item.tileset->name, "items");
  EXPECT_EQ(item.tileId, 3u);
  // Tile 3 in a set of two columns is column 1, row 1; without margin or spacing that is pixel
  // (16, 16).
  EXPECT_EQ(item.source, (eng::tmx::PixelRect{16, 16, 16, 16}));
  EXPECT_EQ(item.image->path, "data/tiles/items.png");
}

TEST(LayerData, InfiniteChunksCombineIntoOneGridWithItsOrigin) {
  const std::string body = R"(<layer id="1" name="ground" width="30" height="20"><data encoding="csv">
   <chunk x="-2" y="0" width="2" height="2">1,2,
3,4</chunk>
   <chunk x="2" y="2" width="2" height="2">5,0,0,6</chunk>
  </data></layer>
<layer id="2" name="sky"><data encoding="base64" compression="zlib"><chunk x="0" y="-3" width="1" height="1">)" +
                           tmxtest::packGids({9}, Compression::Zlib) + "</chunk></data></layer>";
  const auto result = tmxtest::load(tmxtest::mapXml(body, R"(width="30" height="20" infinite="1")"));
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Map& map = *result.map;
  const eng::tmx::TileGrid& g = map.findLayer("ground")->tiles;
  EXPECT_EQ(g.originX, -2);
  EXPECT_EQ(g.originY, 0);
  // The chunks cover x -2 to 0 and 2 to 4, so the grid is 4 - (-2) = 6 wide. The width of 30
  // written on the layer plays no part.
  EXPECT_EQ(g.width, 6);
  EXPECT_EQ(g.height, 4);
  EXPECT_EQ(g.at(0, 0), 1u);
  EXPECT_EQ(g.at(1, 1), 4u);
  EXPECT_EQ(g.at(4, 2), 5u);  // tile (2,2)
  EXPECT_EQ(g.at(5, 3), 6u);
  EXPECT_EQ(g.at(2, 0), 0u);  // between the chunks
  // Indices count from each grid's own origin, so the sky's only tile, at (0, -3) on the map, is
  // cell (0, 0).
  EXPECT_EQ(map.findLayer("sky")->tiles.at(0, 0), 9u);
  // The map spans every layer's chunks: x -2..4, y -3..4.
  EXPECT_TRUE(map.infinite);
  EXPECT_EQ(map.originX, -2);
  EXPECT_EQ(map.originY, -3);
  EXPECT_EQ(map.width, 6);
  EXPECT_EQ(map.height, 7);
}

}  // namespace
