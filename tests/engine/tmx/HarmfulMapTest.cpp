// Maps made to hurt the game: sizes left out, copies multiplied through
// templates, floods of objects and property blocks, image sizes left out.
#include "engine/core/Log.h"
#include "engine/tmx/Loader.h"
#include "tests/engine/tmx/TmxFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::cat;

// One row of the table: a <map> whose sizes are wrong in one place, and a part of the message that
// must name it.
struct SizeCase {
  const char* attributes;  // of <map>, replacing the usual sizes
  const char* problem;
};

class MapSizes : public testing::TestWithParam<SizeCase> {};

// Every size the reader multiplies or divides by must be there and positive.
TEST_P(MapSizes, AMissingOrZeroSizeIsRefused) {
  // The map has no tileset and no tile layer, only one well-formed object, so the size under test
  // is the one thing left to refuse.
  const std::string text = cat(R"(<?xml version="1.0"?><map orientation="orthogonal" )", GetParam().attributes,
                               R"(><objectgroup name="physics"><object id="1" x="0" y="0" width="32" height="16"/>)",
                               "</objectgroup></map>");
  const auto result = tmxtest::load(text);
  ASSERT_FALSE(result);
  EXPECT_NE(result.error.find(GetParam().problem), std::string::npos) << result.error;
}

// The first four rows leave out one size each and expect "has no"; the last four set one size to
// zero and expect "is outside", so a missing size is told apart from a bad one.
INSTANTIATE_TEST_SUITE_P(
    Table, MapSizes,
    testing::Values(SizeCase{R"(width="4" height="3" tileheight="16")", "the map has no tilewidth"},
                    SizeCase{R"(width="4" height="3" tilewidth="16")", "the map has no tileheight"},
                    SizeCase{R"(height="3" tilewidth="16" tileheight="16")", "the map has no width"},
                    SizeCase{R"(width="4" tilewidth="16" tileheight="16")", "the map has no height"},
                    SizeCase{R"(width="4" height="3" tilewidth="0" tileheight="16")", "tilewidth=0 is outside"},
                    SizeCase{R"(width="4" height="3" tilewidth="16" tileheight="0")", "tileheight=0 is outside"},
                    SizeCase{R"(width="0" height="3" tilewidth="16" tileheight="16")", "width=0 is outside"},
                    SizeCase{R"(width="4" height="0" tilewidth="16" tileheight="16")", "height=0 is outside"}));

// Gives a template with properties p0 up to p(properties - 1) and a three-point polygon, so each
// object made from it has something costly to copy.
std::string templateOf(int properties) {
  std::string text = R"(<template><object name="heavy" width="16" height="16"><properties>)";
  for (int i = 0; i < properties; ++i) text += cat(R"(<property name="p)", i, R"(" value="value number )", i, R"("/>)");
  return text + "</properties><polygon points=\"0,0 16,0 16,16\"/></object></template>";
}

// Names the properties n0, n1 and so on, all different, so none replaces another and the count
// read equals the count asked for.
std::string manyProperties(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += cat(R"(<property name="n)", i, R"(" value="1"/>)");
  return text;
}

// Ids start at 1, and each object brings only its id, template and position; the rest must come
// from the template. The path is written relative to the map's own folder.
std::string objectsFrom(const char* templateFile, int count) {
  std::string body = R"(<objectgroup name="o">)";
  for (int i = 0; i < count; ++i) body += cat(R"(<object id=")", i + 1, R"(" template=")", templateFile, R"(" x="0" y="0"/>)");
  return tmxtest::mapXml(body + "</objectgroup>");
}

// Copying would make 400 times 300, or 120000, properties out of a small map. The test loads such
// a map and checks that the objects hold none of their own.
TEST(HarmfulMaps, ObjectsMadeFromATemplateShareItsPropertiesInsteadOfCopyingThem) {
  eng::tmx::MemoryFiles files = tmxtest::files();
  files.add("data/templates/heavy.tx", templateOf(300));
  const auto result = tmxtest::load(objectsFrom("../templates/heavy.tx", 400), files);
  ASSERT_TRUE(result) << result.error;
  const auto objects = result.map->levelObjects("o");
  ASSERT_EQ(objects.size(), 400u);
  for (const auto& o : objects) {
    // An object's own list stays empty when it overrides nothing; the template's properties are
    // reached through inherited, which must compare equal for all objects.
    EXPECT_TRUE(o.object->properties.list.empty());
    EXPECT_EQ(o.object->properties.inherited, objects[0].object->properties.inherited);
  }
  // With its own list empty, the last object can answer this only by looking in the inherited set,
  // and p299 is the template's last property.
  EXPECT_EQ(objects[399].property("p299"), "value number 299");
  // The template's polygon still reaches the object, even though the object element names no
  // shape.
  EXPECT_EQ(objects[399].object->points.size(), 3u);
}

TEST(HarmfulMaps, ObjectsPropertiesAndObjectDataHaveLimitsCheckedBeforeTheyAreRead) {
  eng::tmx::MemoryFiles files = tmxtest::files();
  files.add("data/templates/heavy.tx", templateOf(10));
  const struct {
    const char* what;
    // Lowers one limit on fresh options, so each case can only run into its own limit. A lambda
    // without captures converts to this plain function pointer.
    void (*lower)(eng::tmx::Limits&);
    std::string text;
    const char* problem;
  } cases[] = {
      {"objects", [](eng::tmx::Limits& l) { l.maxObjects = 50; }, objectsFrom("../templates/heavy.tx", 51),
       "holds more than the limit of 50 objects"},
      {"properties", [](eng::tmx::Limits& l) { l.maxProperties = 30; },
       tmxtest::mapXml(cat("<properties>", manyProperties(31), "</properties>")),
       "holds more than the limit of 30 properties"},
      {"object data", [](eng::tmx::Limits& l) { l.maxObjectBytes = 2000; }, objectsFrom("../templates/heavy.tx", 200),
       "more than the limit of 2000 bytes of object data"},
  };
  // The first two inputs go one past their limit, 51 objects against 50 and 31 properties against
  // 30. The third makes 200 objects against 2000 bytes, which leaves 10 bytes for each.
  for (const auto& c : cases) {
    eng::tmx::LoadOptions options;
    c.lower(options.limits);
    const auto result = tmxtest::load(c.text, files, options);
    ASSERT_FALSE(result) << c.what;
    EXPECT_NE(result.error.find(c.problem), std::string::npos) << c.what << ": " << result.error;
  }
  // The default limit refuses a flood of empty objects without building them.
  std::string flood = R"(<objectgroup name="o">)";
  // One more than the default of 100000; the objects have no id or position, so the count alone
  // has to stop them.
  for (int i = 0; i < 100001; ++i) flood += "<object/>";
  const auto result = tmxtest::load(tmxtest::mapXml(flood + "</objectgroup>"));
  EXPECT_NE(result.error.find("more than the limit of 100000 objects"), std::string::npos) << result.error;
}

// The three blocks hold five entries under four names. A name that comes again replaces the
// earlier value, so "1" ends as "later" and the list has four entries, while "keep" shows that
// later blocks do not drop the first one.
TEST(HarmfulMaps, EveryPropertiesBlockOfAnObjectIsReadOnceAndKept) {
  const auto result = tmxtest::load(tmxtest::mapXml(R"(<objectgroup name="o"><object id="1" x="0" y="0">
    <properties><property name="1" value="first"/><property name="keep" value="a"/></properties>
    <properties><property name="2" value="second"/></properties>
    <properties><property name="1" value="later"/><property name="3" value="third"/></properties>
  </object></objectgroup>)"));
  ASSERT_TRUE(result) << result.error;
  const auto objects = result.map->levelObjects("o");
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].property("1"), "later");
  EXPECT_EQ(objects[0].property("2"), "second");
  EXPECT_EQ(objects[0].property("3"), "third");
  EXPECT_EQ(objects[0].property("keep"), "a");
  EXPECT_EQ(objects[0].object->properties.list.size(), 4u);
}

// The 24 bytes of a PNG file's start that give its size.
std::string pngHeader(int width, int height) {
  // The length is passed because the literal contains zero bytes, at which a plain C string would
  // end. The 16 bytes are the 8-byte signature, the 4-byte chunk length and the chunk name.
  std::string h("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores sizes as four bytes with the highest first, so 64 becomes 00 00 00 40.
  for (int v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) h += static_cast<char>((v >> shift) & 0xff);
  return h;
}

TEST(HarmfulMaps, TilesetsThatLeaveOutTheirImageSizesAreMeasuredAsTheEditorDoes) {
  eng::tmx::MemoryFiles files = tmxtest::files();
  files.add("data/tiles/sheet.png", pngHeader(64, 64));
  files.add("data/tiles/wall.png", pngHeader(48, 96));
  // No tilecount, columns or image size is given, so they must come from the PNG header: 64 / 16
  // gives 4 columns and 4 rows, ids 0 to 15.
  files.add("data/tiles/sheet.tsx", R"(<tileset name="sheet" tilewidth="16" tileheight="16">
    <image source="sheet.png"/><tile id="15"><properties><property name="last" value="yes"/></properties></tile></tileset>)");
  // Here each tile has an image of its own and the ids jump from 0 to 15, so the id range cannot
  // be taken from the number of tiles.
  files.add("data/tiles/walls.tsx", R"(<tileset name="walls" tilewidth="48" tileheight="96">
    <tile id="0"><image source="wall.png"/></tile><tile id="15"><image source="wall.png"/></tile></tileset>)");
  files.add("data/tiles/unknown.tsx", R"(<tileset name="unknown" tilewidth="16" tileheight="16">
    <image source="ground.png"/><tile id="15"/></tileset>)");
  // The sheet's 16 tiles take gids 100 to 115, which stays below the 200 where the walls begin.
  const std::string body = R"(<tileset firstgid="100" source="../tiles/sheet.tsx"/>
    <tileset firstgid="200" source="../tiles/walls.tsx"/>)";
  const auto result = tmxtest::load(tmxtest::mapXml(body), files);
  ASSERT_TRUE(result) << result.error;
  // Gid 115 is local tile 15, column 3 and row 3 of the sheet, hence pixel (48, 48).
  const auto sheet = result.map->resolve(115);
  ASSERT_FALSE(sheet.empty());
  EXPECT_EQ(sheet.source, (eng::tmx::PixelRect{48, 48, 16, 16}));
  // Gid 215 is local tile 15 of the walls, whose source is its whole 48 by 96 image.
  const auto wall = result.map->resolve(215);
  ASSERT_FALSE(wall.empty());
  EXPECT_EQ(wall.source, (eng::tmx::PixelRect{0, 0, 48, 96}));

  // Loaded as a map of its own, because one refused tileset makes the whole load fail.
  const auto unknown = tmxtest::load(tmxtest::mapXml(R"(<tileset firstgid="100" source="../tiles/unknown.tsx"/>)"), files);
  ASSERT_FALSE(unknown);
  EXPECT_NE(unknown.error.find("the number of its tiles is unknown"), std::string::npos) << unknown.error;
}

}  // namespace
