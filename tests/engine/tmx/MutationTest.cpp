// Damaged copies of a valid map (cut short, or with bytes changed) must
// each give a map or an error, never a crash; under the sanitizers this
// also catches reads past buffers and undefined arithmetic.
#include "engine/core/Log.h"
#include "engine/tmx/Loader.h"
#include "tests/engine/tmx/TmxFixtures.h"

#include <gtest/gtest.h>

namespace {

using eng::cat;
using eng::tmx::Compression;

// A valid map that takes the loader through many of its branches: two compressions, CSV, a group,
// typed properties, a tile object and a polygon. Damage at one spot or another thus reaches
// different parsers.
std::string richMap() {
  const std::vector<std::uint32_t> gids = {1, 2, 0, 3, 0x80000001u, 9, 12, 0, 4, 0x60000004u, 8, 2};
  return tmxtest::mapXml(cat(R"(<properties><property name="music" value="castle"/></properties>
 <layer id="1" name="zlib" width="4" height="3">)", tmxtest::dataXml(gids, 4, "base64", Compression::Zlib), R"(</layer>
 <layer id="2" name="zstd" width="4" height="3">)", tmxtest::dataXml(gids, 4, "base64", Compression::Zstd), R"(</layer>
 <group id="3" name="g" offsetx="8"><layer id="4" name="csv" width="4" height="3">)", tmxtest::dataXml(gids, 4, "csv"), R"(</layer></group>
 <objectgroup id="5" name="enemies">
  <object id="1" x="32" y="16" width="48" height="16"><properties><property name="1" value="worm"/><property name="n" type="int" value="3"/></properties></object>
  <object id="2" gid="9" x="16" y="48" width="16" height="16"/>
  <object id="3" x="0" y="0"><polygon points="0,0 16,0 16,-8"/></object>
 </objectgroup>)"));
}

// Either outcome passes, since a changed byte may still leave a valid map. An error must begin
// with the map's path and a colon, even if the damage is in the external tileset; rfind from
// position 0 tests just for that prefix.
void expectMapOrError(const std::string& text, const eng::tmx::MemoryFiles& files, const std::string& what) {
  const auto result = tmxtest::load(text, files);
  if (!result) {
    EXPECT_EQ(result.error.rfind(std::string(tmxtest::kMapPath) + ": ", 0), 0u) << what << ": " << result.error;
  }
}

TEST(Mutation, DamagedMapsGiveAMapOrAnError) {
  const eng::tmx::MemoryFiles files = tmxtest::files();
  const std::string map = richMap();
  // If the intact map failed to load, its damaged copies could fail for the same reason and the
  // loops below would prove nothing.
  ASSERT_TRUE(tmxtest::load(map, files)) << tmxtest::load(map, files).error;
  // Starts with a cut at 0, the empty text.
  for (std::size_t cut = 0; cut < map.size(); cut += 3)
    expectMapOrError(map.substr(0, cut), files, cat("cut at ", cut));
  for (std::size_t at = 0; at < map.size(); at += 2) {
    // The masks cause different damage: 0x01 turns the digit 0 into 1, 0x20 swaps the case of a
    // letter, 0x80 leaves ASCII, and 0xff inverts the whole byte.
    for (unsigned char mask : {0x01, 0x20, 0x80, 0xff}) {
      std::string damaged = map;
      damaged[at] = static_cast<char>(damaged[at] ^ mask);
      expectMapOrError(damaged, files, cat("byte ", at, " ^ ", int{mask}));
    }
  }
}

TEST(Mutation, DamagedExternalTilesetsGiveAMapOrAnError) {
  const std::string map = tmxtest::layerMap(tmxtest::dataXml({1, 2, 0, 3, 5, 6, 7, 8, 4, 4, 4, 4}, 4, "csv"));
  eng::tmx::MemoryFiles files = tmxtest::files();
  std::string tsx, problem;
  ASSERT_TRUE(files.read("data/tiles/ground.tsx", 1 << 20, tsx, problem));
  for (std::size_t at = 0; at < tsx.size(); ++at) {
    std::string damaged = tsx;
    damaged[at] = static_cast<char>(damaged[at] ^ (at % 2 ? 0x04 : 0x40));
    // The map text stays intact and only the file it refers to changes, first with one byte
    // altered, then cut before that byte.
    files.add("data/tiles/ground.tsx", damaged);
    expectMapOrError(map, files, cat("tileset byte ", at));
    files.add("data/tiles/ground.tsx", tsx.substr(0, at));
    expectMapOrError(map, files, cat("tileset cut at ", at));
  }
}

}  // namespace
