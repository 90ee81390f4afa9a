/*
 * Checks how the objects of a map are read and handed to the game. Rectangles come out in tiles
 * instead of pixels, after the anchor of tile objects and the offsets of layers and groups have
 * been applied. Property lookups go from the object to its tile, and objects made from a template
 * take from it whatever they do not write themselves. Typed property values are checked next to
 * the text they were read from.
 */
#include "engine/tmx/Loader.h"
#include "tests/engine/tmx/TmxFixtures.h"

#include <gtest/gtest.h>

namespace {

using eng::tmx::ObjectShape;
using eng::tmx::PropertyType;

// The tiles are 16x16, so 16 pixels make one level unit. Object 3 has gid 2147483658, which is
// 0x80000000 + 10: tile 1 of the items set, flipped horizontally.
const char* const kObjects = R"(
 <objectgroup id="2" name="enemies">
  <object id="1" name="w" type="walker" x="32" y="16" width="48" height="16">
   <properties><property name="1" value="worm"/><property name="2" value=""/></properties>
  </object>
  <object id="2" class="boss" gid="9" x="16" y="48" width="16" height="16"/>
  <object id="3" gid="2147483658" x="8" y="24"/>
  <object id="4" x="4" y="4" width="8" height="8" rotation="45" visible="0"><ellipse/></object>
  <object id="5" x="20" y="20"><point/></object>
  <object id="6" x="0" y="0"><polygon points="0,0 16,0 16,-8.5"/></object>
  <object id="7" x="0" y="0" width="64" height="16"><text wrap="1">Hello
there</text></object>
 </objectgroup>
 <group id="3" name="shifted" offsetx="16" offsety="-8">
  <objectgroup id="4" name="coins" offsety="-8"><object id="8" x="0" y="32" width="16" height="16"/></objectgroup>
 </group>)";

TEST(Objects, GiveRectanglesInLevelUnitsWithTileObjectsAnchoredAtTheirBottom) {
  const auto result = tmxtest::load(tmxtest::mapXml(kObjects));
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Map& map = *result.map;
  const auto enemies = map.levelObjects("enemies");
  ASSERT_EQ(enemies.size(), 7u);

  // Pixels divided by the tile size: 32, 16, 48, 16 become 2, 1, 3, 1.
  EXPECT_EQ(enemies[0].rect, (eng::Rect{2, 1, 3, 1}));
  EXPECT_EQ(enemies[0].object->name, "w");
  EXPECT_EQ(enemies[0].object->type, "walker");
  EXPECT_EQ(enemies[0].property("1"), "worm");
  EXPECT_EQ(enemies[0].property("2"), "");
  // A missing property reads as empty text, just like property 2, which is present but empty. Code
  // that must tell them apart cannot use this call.
  EXPECT_EQ(enemies[0].property("3"), "");

  // A tile object stores its bottom edge; the rectangle starts at its top.
  EXPECT_EQ(enemies[1].rect, (eng::Rect{1, 2, 1, 1}));
  EXPECT_EQ(enemies[1].object->type, "boss");  // newer files write class
  EXPECT_TRUE(enemies[1].object->isTile());

  // Without a size a tile object takes its tile's; flip bits stay on the gid.
  const eng::tmx::Object& flipped = *enemies[2].object;
  // The size is filled in on the object itself, in pixels, not only in the derived rectangle.
  EXPECT_EQ(flipped.width, 16);
  // The top is at 24 - 16 = 8 pixels, which is half a unit.
  EXPECT_EQ(enemies[2].rect, (eng::Rect{0.5f, 0.5f, 1, 1}));
  EXPECT_TRUE(map.resolve(flipped.gid).flipHorizontal);
  // The tile's own properties stand behind the object's.
  EXPECT_EQ(enemies[2].property("kind"), "coin");
  // The object has no properties of its own, so both names are answered by tile 1 of the items
  // set.
  EXPECT_EQ(enemies[2].property("1"), "tile-one");

  EXPECT_EQ(enemies[3].object->shape, ObjectShape::Ellipse);
  EXPECT_FLOAT_EQ(enemies[3].object->rotation, 45);
  EXPECT_FALSE(enemies[3].object->visible);
  EXPECT_EQ(enemies[4].object->shape, ObjectShape::Point);
  EXPECT_EQ(enemies[4].rect, (eng::Rect{1.25f, 1.25f, 0, 0}));
  EXPECT_EQ(enemies[5].object->shape, ObjectShape::Polygon);
  // Points stay in pixels; only the rectangle is converted to level units.
  EXPECT_EQ(enemies[5].object->points,
            (std::vector<eng::Vec2>{{0, 0}, {16, 0}, {16, -8.5f}}));
  EXPECT_EQ(enemies[6].object->shape, ObjectShape::Text);
  EXPECT_EQ(enemies[6].object->text, "Hello\nthere");

  // Layer and group offsets move the objects as the editor shows them.
  const auto coins = map.levelObjects("coins");
  ASSERT_EQ(coins.size(), 1u);
  // The offsets of group and layer add up: x is 0 + 16 = 16 and y is 32 - 8 - 8 = 16, so both give
  // 1.
  EXPECT_EQ(coins[0].rect, (eng::Rect{1, 1, 1, 1}));

  // An unknown layer name gives an empty list, not an error.
  EXPECT_TRUE(map.levelObjects("missing").empty());
}

TEST(Objects, HonourTheTilesetsObjectAlignment) {
  const auto result = tmxtest::load(tmxtest::mapXml(R"(
 <tileset firstgid="13" name="centred" tilewidth="16" tileheight="16" tilecount="1" columns="1" objectalignment="center">
  <image source="../tiles/items.png" width="16" height="16"/>
 </tileset>
 <objectgroup id="2" name="o"><object id="1" gid="13" x="32" y="32" width="32" height="16"/></objectgroup>)"));
  ASSERT_TRUE(result) << result.error;
  // With the centre as anchor, half the object's size is taken off: x 32 - 16 = 16 and y 32 - 8 =
  // 24 pixels, so 1 and 1.5 units. The width of 32 comes from the object, not from its 16 pixel
  // tile.
  EXPECT_EQ(result.map->levelObjects("o")[0].rect, (eng::Rect{1, 1.5f, 2, 1}));
}

TEST(Objects, KeepTypedValuesAndTextOfEveryPropertyType) {
  const auto result = tmxtest::load(tmxtest::mapXml(R"(
 <objectgroup id="2" name="o"><object id="1" x="0" y="0">
  <properties>
   <property name="s" value="plain"/>
   <property name="i" type="int" value="-42"/>
   <property name="f" type="float" value="2.5"/>
   <property name="b" type="bool" value="true"/>
   <property name="c" type="color" value="#80ff0000"/>
   <property name="file" type="file" value="../sounds/boom.ogg"/>
   <property name="target" type="object" value="7"/>
   <property name="lines">first line
second line</property>
   <property name="look" type="class" propertytype="Look">
    <properties><property name="size" type="int" value="3"/><property name="tint" type="color" value="#00ff00"/></properties>
   </property>
   <property name="mood" type="string" propertytype="Mood" value="grumpy"/>
   <property name="unset" type="color" value=""/>
  </properties>
 </object></objectgroup>)"));
  ASSERT_TRUE(result) << result.error;
  const eng::tmx::Properties& p = result.map->objectLayer("o")->objects[0].properties;
  // A missing name is recorded as a failure and answered with an empty property, so the remaining
  // checks still run instead of following a null pointer. The fallback is static because a
  // reference to it is returned.
  auto get = [&](const char* name) -> const eng::tmx::Property& {
    const eng::tmx::Property* found = p.find(name);
    EXPECT_NE(found, nullptr) << name;
    static const eng::tmx::Property none;
    return found ? *found : none;
  };
  EXPECT_EQ(get("s").type, PropertyType::String);
  EXPECT_EQ(p.text("s"), "plain");
  EXPECT_EQ(get("i").intValue, -42);
  // The text form stays available beside the typed value, so code that only reads strings works
  // with each type here.
  EXPECT_EQ(p.text("i"), "-42");
  EXPECT_DOUBLE_EQ(get("f").floatValue, 2.5);
  EXPECT_EQ(p.text("f"), "2.5");
  EXPECT_TRUE(get("b").boolValue);
  EXPECT_EQ(p.text("b"), "true");
  // Eight digits put alpha first: 80 is alpha 128 and ff is red 255, while rgba8 takes alpha last.
  EXPECT_EQ(get("c").color, eng::Color::rgba8(255, 0, 0, 128));
  EXPECT_EQ(p.text("c"), "#80ff0000");
  EXPECT_EQ(get("file").type, PropertyType::File);
  // A file value keeps the text as written; it is not resolved against the map's folder.
  EXPECT_EQ(p.text("file"), "../sounds/boom.ogg");
  EXPECT_EQ(get("target").type, PropertyType::Object);
  EXPECT_EQ(get("target").intValue, 7);
  EXPECT_EQ(p.text("lines"), "first line\nsecond line");
  const eng::tmx::Property& look = get("look");
  EXPECT_EQ(look.type, PropertyType::Class);
  EXPECT_EQ(look.propertyType, "Look");
  ASSERT_EQ(look.members.size(), 2u);
  EXPECT_EQ(look.members[0].intValue, 3);
  EXPECT_EQ(look.members[1].color, eng::Color::rgba8(0, 255, 0));
  EXPECT_EQ(get("mood").propertyType, "Mood");
  // A colour that was left empty loads as the clear colour and does not make the map fail.
  EXPECT_EQ(get("unset").color, eng::Color::clear());
}

TEST(Objects, TemplateInstancesOverrideWhatTheyWrite) {
  eng::tmx::MemoryFiles files = tmxtest::files();
  // The tileset reference is relative to the template's own folder: data/templates and
  // ../tiles/ground.tsx give data/tiles/ground.tsx.
  files.add("data/templates/coin.tx", R"(<?xml version="1.0" encoding="UTF-8"?>
<template>
 <tileset firstgid="1" source="../tiles/ground.tsx"/>
 <object name="coin" type="pickup" gid="3" width="16" height="16">
  <properties><property name="1" value="gold"/><property name="2" value="shiny"/></properties>
 </object>
</template>)");
  files.add("data/templates/box.tx", R"(<template><object name="box" width="32" height="32"><ellipse/></object></template>)");
  const auto result = tmxtest::load(tmxtest::mapXml(R"(
 <objectgroup id="2" name="o">
  <object id="1" template="../templates/coin.tx" x="16" y="32"/>
  <object id="2" template="../templates/coin.tx" x="48" y="32"><properties><property name="2" value="dull"/></properties></object>
  <object id="3" template="../templates/box.tx" x="0" y="0" width="16"/>
 </objectgroup>)"),
                                    files);
  ASSERT_TRUE(result) << result.error;
  const auto objects = result.map->levelObjects("o");
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0].object->name, "coin");
  // The template's gid counts in the template's own tileset numbering. It is tile 3 - 1 = 2 of the
  // ground set, which is gid 3 on this map.
  EXPECT_EQ(objects[0].object->gid, 3u);  // the ground set starts at 1 in the map too
  EXPECT_EQ(objects[0].rect, (eng::Rect{1, 1, 1, 1}));
  EXPECT_EQ(objects[0].property("2"), "shiny");
  EXPECT_EQ(objects[1].property("1"), "gold");
  // Properties merge by name: the instance replaces number 2 and still inherits number 1.
  EXPECT_EQ(objects[1].property("2"), "dull");
  EXPECT_EQ(objects[2].object->shape, ObjectShape::Ellipse);
  // The width of 16 is the instance's and the height of 32 the template's. Without a gid, y is the
  // top edge and no height is taken off.
  EXPECT_EQ(objects[2].rect, (eng::Rect{0, 0, 1, 2}));
  EXPECT_EQ(objects[2].object->templateFile, "../templates/box.tx");
}

}  // namespace
