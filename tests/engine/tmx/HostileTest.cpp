/*
 * Feeds the map loader broken, contradictory and oversized documents and checks that each is
 * refused with a useful message. Small helpers build the XML text, hostileCases pairs each text
 * with a part of the expected message, and one test runs the whole table against a set of
 * in-memory files. That test needs the extra tilesets and template it adds before the loop, since
 * some rows refer to them. A second test lowers single limits through LoadOptions, to show that
 * they bound one file and the sum of all layers.
 */
#include "engine/core/Log.h"
#include "engine/tmx/Loader.h"
#include "tests/engine/tmx/TmxFixtures.h"

#include <gtest/gtest.h>

namespace {

using eng::cat;
using eng::tmx::Compression;
using tmxtest::dataXml;
using tmxtest::layerMap;
using tmxtest::mapXml;
using tmxtest::packGids;

// One gid for each cell of a 4 by 3 layer, so the data itself is correct and only a lowered limit
// can refuse it.
const std::vector<std::uint32_t> kTwelve(12, 1);

// Wraps text that is already base64, or deliberately is not, in a <data> element. An empty
// compression leaves the attribute out; null is not allowed, as the first character is read.
std::string base64Layer(const std::string& text, const char* compression) {
  return cat(R"(<data encoding="base64")", *compression ? cat(R"( compression=")", compression, "\"") : "", ">", text,
             "</data>");
}

// Builds a 4 by 3 map that contains nothing but what the caller passes, so the tileset under test
// is the only one. A row may pass a layer after its tileset too.
std::string withTileset(const std::string& tileset) {
  return cat(R"(<?xml version="1.0"?><map orientation="orthogonal" width="4" height="3" tilewidth="16" tileheight="16">)",
             tileset, "</map>");
}

// Opens all the groups before closing any, so they nest instead of standing side by side; the XML
// stays well formed and only the depth can be refused.
std::string nestedGroups(int depth) {
  std::string body;
  for (int i = 0; i < depth; ++i) body += "<group>";
  for (int i = 0; i < depth; ++i) body += "</group>";
  return mapXml(body);
}

// One bad document. The text is an owned string because many rows are put together at run time,
// while the other two fields point to literals.
struct Case {
  const char* name;
  std::string text;
  const char* problem;  // expected within the message, after the file name
};

// The rows go from XML and map attributes through layer data, tilesets, chunks, properties and
// objects. Each expected text names the place as well as the fault, so a row fails if the loader
// refuses its input for some other reason.
std::vector<Case> hostileCases() {
  // Against a layer of 12 cells, or 48 bytes, this has to be stopped while inflating, not after
  // the whole of it has been unpacked.
  const std::vector<std::uint32_t> bomb(1024 * 1024, 0);  // 4 MiB of empty cells
  // One cell too many and, below, one too few for the 12 cells of the layer: 52 and 44 bytes where
  // 48 are due. Both sides are tried because extra and lacking data give different messages.
  const std::vector<std::uint32_t> thirteen(13, 1);
  const std::vector<std::uint32_t> eleven(11, 1);
  // Some rows rest on arithmetic. Nine tiles in 3 columns need 3 rows of 16, or 48 pixels, but the
  // image is 32 high. Chunks at -100000 and 99999 span 200000 columns, counting both ends. A layer
  // of 100000 by 100000 keeps each side within its range, yet its product of 10000000000 passes
  // the cell limit. In the gap row the tileset starts at gid 5, so gid 3 belongs to none. The id
  // of 5000 digits must appear cut short in the message.
  return {
      {"bad xml", "<map orientation=\"orthogonal\"><layer></map>", "bad XML at byte"},
      {"empty file", "", "bad XML"},
      {"not a map", "<tileset/>", "not a TMX map (the root element is <tileset>"},
      {"isometric", R"(<map orientation="isometric" width="4" height="3" tilewidth="16" tileheight="16"/>)",
       "orientation 'isometric' is not supported"},
      {"bad base64", layerMap(base64Layer("AAAA*AAA", "")), "layer 'ground': invalid base64 character '*'"},
      {"base64 short", layerMap(base64Layer(packGids(eleven, Compression::None), "")),
       "base64 data holds 44 bytes, fewer than the layer's 12 tiles"},
      {"base64 long", layerMap(base64Layer(packGids(thirteen, Compression::None), "")),
       "more than the layer's 12 tiles"},
      {"csv short", layerMap(dataXml(eleven, 4, "csv")), "CSV holds 11 tiles, not the layer's 12"},
      {"csv long", layerMap(dataXml(thirteen, 4, "csv")), "CSV holds more than the layer's 12 tiles"},
      {"csv word", layerMap(R"(<data encoding="csv">1,2,x,4,1,1,1,1,1,1,1,1</data>)"),
       "CSV item 3 'x' is not a tile id"},
      {"csv negative", layerMap(R"(<data encoding="csv">1,2,-3,4,1,1,1,1,1,1,1,1</data>)"), "CSV item 3 '-3'"},
      {"csv huge", layerMap(R"(<data encoding="csv">1,2,4294967296,4,1,1,1,1,1,1,1,1</data>)"), "CSV item 3"},
      {"csv gap", layerMap(R"(<data encoding="csv">1,2,,4,1,1,1,1,1,1,1,1</data>)"), "CSV item 3 '' is not"},
      {"xml tiles short", layerMap(dataXml(eleven, 4, "")), "has 11 <tile> elements, not the layer's 12"},
      {"gid beyond", layerMap(dataXml({1, 99, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 4, "csv")),
       "tile gid 99 at (1,0) is beyond every tileset"},
      {"gid in a gap", withTileset(R"(<tileset firstgid="5" name="t" tilewidth="16" tileheight="16" tilecount="1" columns="1"><image source="../tiles/items.png"/></tileset><layer name="g" width="1" height="1"><data encoding="csv">3</data></layer>)"),
       "tile gid 3 at (0,0) is beyond every tileset"},
      {"object gid beyond", mapXml(R"(<objectgroup name="o"><object id="4" gid="500" x="0" y="0"/></objectgroup>)"),
       "layer 'o': object 4: tile gid 500 is beyond every tileset"},
      {"zlib bomb", layerMap(base64Layer(packGids(bomb, Compression::Zlib), "zlib")),
       "layer 'ground': zlib data inflates past the layer's 12 tiles"},
      {"gzip long", layerMap(base64Layer(packGids(thirteen, Compression::Gzip), "gzip")),
       "gzip data inflates past the layer's 12 tiles"},
      {"zstd bomb", layerMap(base64Layer(packGids(bomb, Compression::Zstd), "zstd")),
       "zstd data inflates past the layer's 12 tiles"},
      {"zlib short", layerMap(base64Layer(packGids(eleven, Compression::Zlib), "zlib")),
       "zlib data holds 44 bytes, fewer than the layer's 12 tiles"},
      {"zlib corrupt", layerMap(base64Layer("AAAAAAAAAAAA", "zlib")), "zlib data is corrupt"},
      {"zstd corrupt", layerMap(base64Layer("AAAAAAAAAAAA", "zstd")), "zstd data is corrupt"},
      {"unknown compression", layerMap(base64Layer("AAAA", "lzma")), "unknown data compression 'lzma'"},
      {"csv compressed", layerMap(R"(<data encoding="csv" compression="zlib">1</data>)"),
       "zlib compression needs base64 encoding"},
      {"unknown encoding", layerMap(R"(<data encoding="hex">1</data>)"), "unknown data encoding 'hex'"},
      {"no data", layerMap(""), "layer 'ground': has no <data>"},
      {"missing tsx", withTileset(R"(<tileset firstgid="1" source="../tiles/nope.tsx"/>)"),
       "tileset '../tiles/nope.tsx': file not found"},
      {"tsx escapes", withTileset(R"(<tileset firstgid="1" source="../../etc/passwd"/>)"),
       "'../../etc/passwd' leaves the allowed folder 'data'"},
      {"tsx absolute", withTileset(R"(<tileset firstgid="1" source="/etc/passwd"/>)"), "'/etc/passwd' is an absolute path"},
      {"image missing", withTileset(R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" tilecount="1" columns="1"><image source="nope.png"/></tileset>)"),
       "tileset 't': image 'nope.png': file not found"},
      {"image escapes", withTileset(R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" tilecount="1" columns="1"><image source="../../../x.png"/></tileset>)"),
       "image: '../../../x.png' leaves the allowed folder"},
      {"bad tsx", withTileset(R"(<tileset firstgid="1" source="../tiles/broken.tsx"/>)"),
       "tileset '../tiles/broken.tsx': data/tiles/broken.tsx: bad XML"},
      {"bad inside tsx", withTileset(R"(<tileset firstgid="1" source="../tiles/huge.tsx"/>)"),
       "tileset '../tiles/huge.tsx': data/tiles/huge.tsx: 9 tiles of 16x16 in 3 columns do not fit its 48x32 image"},
      {"not a tsx", withTileset(R"(<tileset firstgid="1" source="../tiles/items.png"/>)"), "bad XML"},
      {"absurd width", mapXml("", R"(width="2000000000" height="3")"), "width=2000000000 is outside 1..100000"},
      {"absurd layer", mapXml(R"(<layer name="big"><data encoding="csv">1</data></layer>)", R"(width="100000" height="100000")"),
       "layer 'big': 100000x100000 tiles pass the limit of 16777216 cells per layer"},
      {"zero tile width", R"(<map orientation="orthogonal" width="4" height="3" tilewidth="0" tileheight="16"/>)",
       "tilewidth=0 is outside 1..65536"},
      {"width not a number", mapXml("", R"(width="four" height="3")"), "width='four' is not a whole number"},
      {"chunks too far apart",
       mapXml(R"(<layer name="far"><data encoding="csv"><chunk x="-100000" y="0" width="1" height="1">1</chunk><chunk x="99999" y="0" width="1" height="1">1</chunk></data></layer>)",
              R"(width="4" height="3" infinite="1")"),
       "layer 'far': chunks span 200000x1 tiles, past the limits"},
      {"chunk bad csv",
       mapXml(R"(<layer name="c"><data encoding="csv"><chunk x="16" y="0" width="2" height="1">1</chunk></data></layer>)",
              R"(width="4" height="3" infinite="1")"),
       "layer 'c': chunk at 16,0: CSV holds 1 tiles, not the chunk's 2"},
      {"bad int property", mapXml(R"(<properties><property name="n" type="int" value="abc"/></properties>)"),
       "property 'n': 'abc' is not a whole number"},
      {"bad bool property", mapXml(R"(<properties><property name="n" type="bool" value="maybe"/></properties>)"),
       "'maybe' is not true or false"},
      {"bad color property", mapXml(R"(<properties><property name="n" type="color" value="#zz0000"/></properties>)"),
       "'#zz0000' is not a colour"},
      {"unknown property type", mapXml(R"(<properties><property name="n" type="vector" value="1"/></properties>)"),
       "unknown property type 'vector'"},
      {"nan position", mapXml(R"(<objectgroup name="o"><object id="1" x="nan" y="0"/></objectgroup>)"),
       "object 1: x='nan' is not a usable number"},
      {"bad points", mapXml(R"(<objectgroup name="o"><object id="1"><polygon points="0,0 1;1"/></object></objectgroup>)"),
       "point '1;1' is not x,y"},
      {"deep groups", nestedGroups(40), "groups nest deeper than 32"},
      {"tilesets out of order", cat(R"(<map orientation="orthogonal" width="1" height="1" tilewidth="16" tileheight="16">)",
                                    R"(<tileset firstgid="9" name="a" tilewidth="16" tileheight="16" tilecount="1" columns="1"><image source="../tiles/items.png"/></tileset>)",
                                    R"(<tileset firstgid="1" name="b" tilewidth="16" tileheight="16" tilecount="1" columns="1"><image source="../tiles/items.png"/></tileset></map>)"),
       "tilesets are not in ascending firstgid order"},
      {"tileset past gid range", withTileset(R"(<tileset firstgid="268435000" name="t" tilewidth="1" tileheight="1" tilecount="1000" columns="1000"><image source="../tiles/items.png"/></tileset>)"),
       "its tiles run past the largest tile id"},
      {"missing template", mapXml(R"(<objectgroup name="o"><object id="2" template="../templates/none.tx"/></objectgroup>)"),
       "object 2: template '../templates/none.tx': file not found"},
      {"template tileset not in the map",
       mapXml(R"(<objectgroup name="o"><object id="3" template="../templates/stray.tx" x="0" y="0"/></objectgroup>)"),
       "object 3: its template's tileset 'data/tiles/other.tsx' is not one of the map's tilesets"},
      {"long garbage id", mapXml(cat(R"(<objectgroup name="o"><object id=")", std::string(5000, '7'), R"("/></objectgroup>)")),
       "object 7777777777777777777777777777777777777777...: id='7777777777777777777777777777777777777777...' is not a whole number"},
      {"bad renderorder", R"(<map renderorder="spiral" width="4" height="3" tilewidth="16" tileheight="16"/>)",
       "unknown renderorder 'spiral'"},
  };
}

// Runs the table against one set of files. The checks are EXPECT and not ASSERT, so a failing row
// does not hide the rows after it, and each failure prints the row's name.
TEST(Hostile, EveryBadInputGivesAnErrorNamingTheFileAndTheProblem) {
  eng::tmx::MemoryFiles files = tmxtest::files();
  // The tag is never closed, so the error must name both the reference in the map and the file
  // that holds the bad XML.
  files.add("data/tiles/broken.tsx", "<tileset name=\"x\"");
  // The tileset declares its image as 48 by 32, room for 6 tiles of 16 by 16, but claims 9.
  files.add("data/tiles/huge.tsx",
            R"(<tileset name="huge" tilewidth="16" tileheight="16" tilecount="9" columns="3"><image source="items.png" width="48" height="32"/></tileset>)");
  // The template brings a tileset that the map does not list. Its path is relative to the
  // template's folder, so the message shows it as data/tiles/other.tsx.
  files.add("data/templates/stray.tx",
            R"(<template><tileset firstgid="1" source="../tiles/other.tsx"/><object gid="2" width="16" height="16"/></template>)");
  for (const Case& c : hostileCases()) {
    const auto result = tmxtest::load(c.text, files);
    EXPECT_FALSE(result) << c.name;
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the map's path.
    EXPECT_EQ(result.error.rfind(std::string(tmxtest::kMapPath) + ": ", 0), 0u) << c.name << ": " << result.error;
    // Only a part of the message is compared, which leaves the loader free to add context around
    // it.
    EXPECT_NE(result.error.find(c.problem), std::string::npos) << c.name << ": " << result.error;
  }
}

// The maps here are well formed; they fail only because one limit is set below what they need.
// Each part starts from fresh options, so the other limits keep their defaults.
TEST(Hostile, LimitsBoundFilesAndTheWholeMap) {
  eng::tmx::LoadOptions small;
  // Far below the length of even this small map's text, so the size of the file is what gets
  // reported.
  small.limits.maxFileBytes = 100;
  const auto big = tmxtest::load(tmxtest::layerMap(dataXml(kTwelve, 4, "csv")), small);
  EXPECT_NE(big.error.find("file is larger than the limit of 100 bytes"), std::string::npos) << big.error;

  eng::tmx::LoadOptions fewCells;
  // Each layer has 12 cells and fits alone, but together they make 24. The error must name layer
  // 'b', which shows that cells are added up across layers and that 'a' was accepted.
  fewCells.limits.maxMapCells = 20;
  const std::string two = cat(R"(<layer name="a">)", dataXml(kTwelve, 4, "csv"), R"(</layer><layer name="b">)",
                              dataXml(kTwelve, 4, "csv"), "</layer>");
  const auto many = tmxtest::load(mapXml(two), fewCells);
  EXPECT_NE(many.error.find("layer 'b': the map's tile layers pass the limit of 20 cells"), std::string::npos)
      << many.error;
}

}  // namespace
