/*
 * Checks the parser that turns sketch text into a legend, stamps and grid rows. The good cases
 * look into the resulting sketch, while the bad ones mostly compare the whole message, line number
 * included. Many of those texts begin with the shared legend, so adding or removing a line there
 * shifts the numbers they expect. Included files come through a reader callback, which the tests
 * back with a map in memory.
 */
#include "tools/levelgen/Sketch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <string>

namespace {

using levelgen::ItemKind;
using levelgen::parseSketch;

const std::string kLegend =
    "height 3\n"                                   // 1
    "legend\n"                                     // 2
    "G ground world1\n"                            // 3
    "w object enemies 1=worm dx=0.5\n"             // 4
    "^ tile common/spikes + area trap\n"           // 5
    "B object destroyable_blocks 2= 1=2 name=box\n";  // 6

// The first block is as wide as its longest row, 3, and the second is 1 wide, which makes 4.
// Shorter rows are filled up with '.', so ".B" and the empty row beside it become ".B..".
TEST(Sketch, ReadsLegendAndJoinsGridBlocksLeftToRight) {
  const auto r = parseSketch(kLegend +
                             "# first block\n"
                             "grid\n"
                             ".B\n"
                             "w^^\n"
                             "GGG\n"
                             "grid\n"
                             "\n"
                             "\n"
                             "G\n");
  ASSERT_TRUE(r) << r.error;
  const levelgen::Sketch& s = *r.sketch;
  EXPECT_EQ(s.width(), 4);
  EXPECT_EQ(s.rows, (std::vector<std::string>{".B..", "w^^.", "GGGG"}));
  // The text names neither an encoding nor a tileset, so these are the defaults.
  EXPECT_EQ(s.encoding, levelgen::Encoding::Csv);
  EXPECT_EQ(s.tilesetRef, "../tiles/wobbleton.tsx");

  const levelgen::LegendEntry& worm = s.legend.at('w');
  EXPECT_EQ(worm.line, 4);
  ASSERT_EQ(worm.items.size(), 1u);
  EXPECT_EQ(worm.items[0].kind, ItemKind::Object);
  EXPECT_EQ(worm.items[0].name, "enemies");
  EXPECT_EQ(worm.items[0].objectName, "worm");  // named after property 1
  EXPECT_FLOAT_EQ(worm.items[0].dx, 0.5f);

  const levelgen::LegendEntry& spikes = s.legend.at('^');
  ASSERT_EQ(spikes.items.size(), 2u);
  EXPECT_EQ(spikes.items[0].kind, ItemKind::Tile);
  EXPECT_EQ(spikes.items[0].name, "common/spikes");
  EXPECT_EQ(spikes.items[1].kind, ItemKind::Area);
  EXPECT_EQ(spikes.items[1].name, "trap");

  // Properties come out in name order, an empty value kept.
  const levelgen::Item& box = s.legend.at('B').items[0];
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(box.properties, (std::vector<P>{{"1", "2"}, {"2", ""}}));
  // An explicit name wins over property 1, which would have made it "2".
  EXPECT_EQ(box.objectName, "box");

  // The result points into the sketch's own legend, hence the comparison of addresses. An empty
  // cell and a column beyond the width both give null.
  EXPECT_EQ(s.at(1, 0), &s.legend.at('B'));
  EXPECT_EQ(s.at(0, 0), nullptr);
  EXPECT_EQ(s.at(9, 0), nullptr);
}

TEST(Sketch, ReadsEncodingAndTilesetReference) {
  const auto r = parseSketch("height 1\nencoding base64-zlib\ntileset ../tiles/other.tsx\nlegend\nG ground a\ngrid\nG\n");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.sketch->encoding, levelgen::Encoding::Base64Zlib);
  EXPECT_EQ(r.sketch->tilesetRef, "../tiles/other.tsx");
}

// One faulty sketch: what becomes part of the test's name, and error is the full message expected
// for text.
struct BadCase {
  const char* what;
  std::string text;
  std::string error;
};

// Files a sketch may include, by name.
levelgen::IncludeReader files(std::map<std::string, std::string> texts) {
  // The texts are moved into the returned function, so the reader stays usable after this call
  // ends.
  return [texts = std::move(texts)](const std::string& name) -> std::optional<std::string> {
    const auto it = texts.find(name);
    // An empty result is how the reader reports a file it does not have.
    if (it == texts.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Sketch, IncludedLegendsAndStampsBuildTheGrid) {
  // The includes are nested: the sketch includes world1.legend, which includes common.legend. The
  // stamp is defined in the inner file and its symbol C in the outer one.
  const auto reader = files({
      {"common.legend", "legend\no object coins\nc solid castle/wall_m\nd tile castle/door\n"
                        "stamp castle\n.c.\ncdc\n,,G\nend\n"},
      {"world1.legend", "include common.legend\nlegend\nG ground world1\nC stamp castle\n"},
  });
  // C stands in column 3 of the bottom row, so the 3 by 3 stamp covers columns 3 to 5 and all
  // three rows. Its last row ",,G" empties columns 3 and 4, C's own cell among them, and puts G in
  // column 5: "GGGC.." becomes "GGG..G".
  const auto r = parseSketch("height 3\ninclude world1.legend\nlegend\n@ object player\n"
                             "grid\n@o....\n......\nGGGC..\n",
                             reader);
  ASSERT_TRUE(r) << r.error;
  // The stamp's bottom-left sits on its symbol; ',' empties a cell, '.' keeps it.
  EXPECT_EQ(r.sketch->rows, (std::vector<std::string>{"@o..c.", "...cdc", "GGG..G"}));
  // The sketch's own legend defines just the player; G came in through the include.
  EXPECT_EQ(r.sketch->legend.at('G').items.front().name, "world1");
  EXPECT_EQ(r.sketch->stamps.at("castle").size(), 3u);
}

TEST(Sketch, IncludeAndStampProblemsNameWhereTheyAre) {
  const auto reader = files({{"loop.legend", "include loop.legend\n"},
                             {"bad.legend", "legend\nx tile a\nx tile b\n"},
                             {"stamps.legend", "legend\nS stamp box\nT stamp box\nstamp box\nzz\nend\n"}});
  // Without a reader any include is refused.
  EXPECT_EQ(parseSketch("include a.legend\n").error, "line 1: cannot include 'a.legend' here");
  EXPECT_EQ(parseSketch("include missing\n", reader).error, "line 1: cannot read 'missing'");
  // Both names lead out of the sketch's folder. The message differs from that of a file that
  // cannot be read, so the name itself is what gets refused.
  EXPECT_EQ(parseSketch("include ../x.legend\n", reader).error, "line 1: '../x.legend' must name a file beside the sketch");
  EXPECT_EQ(parseSketch("include /etc/passwd\n", reader).error, "line 1: '/etc/passwd' must name a file beside the sketch");
  // The file includes itself, and the limit on includes is what ends the loop. Only part of the
  // message is compared.
  EXPECT_NE(parseSketch("include loop.legend\n", reader).error.find("more than 32 includes"), std::string::npos);
  // Inside an included file the message gives that file's name and its own line count.
  EXPECT_EQ(parseSketch("include bad.legend\n", reader).error, "bad.legend line 3: 'x' is already defined on bad.legend line 2");
  // The stamp's unknown symbol is reported at the legend line of S, which placed it, and not at
  // the stamp's rows.
  EXPECT_EQ(parseSketch("include stamps.legend\nheight 2\ngrid\n..\nS.\n", reader).error,
            "stamps.legend line 2: stamp 'box': 'z' is not in the legend");
  // The stamp is two by two and the grid a single cell.
  EXPECT_EQ(parseSketch("height 1\nlegend\nS stamp box\nstamp box\n..\n..\nend\ngrid\nS\n").error,
            "line 3: stamp 'box' at tile x 0 runs off the grid");
  // A stamp may not contain a stamp symbol, so a stamp cannot end up placing itself.
  EXPECT_EQ(parseSketch("height 1\nlegend\nS stamp box\nstamp box\nS\nend\ngrid\nS\n").error,
            "line 3: stamp 'box' holds another stamp ('S')");
  // A missing stamp is reported on the line of the symbol that names it.
  EXPECT_EQ(parseSketch("height 1\nlegend\nS stamp none\ngrid\nS\n").error, "line 3: no stamp named 'none'");
  // The text ends while the stamp is still open, and the line given is where it began.
  EXPECT_EQ(parseSketch("stamp box\nxx\n").error, "line 1: stamp 'box' has no 'end'");
}

class SketchErrors : public testing::TestWithParam<BadCase> {};

TEST_P(SketchErrors, NameTheLine) {
  const auto r = parseSketch(GetParam().text);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error, GetParam().error);
}

const std::string kGrid = "grid\n.\n.\nG\n";

// Columns count from 1 within a block and tile x from 0 across the joined grid. In "wz" the z is
// column 2 and x 1; in the later block the tab is column 1 but also x 1, as the first block is one
// tile wide. A grid cut short is reported at its "grid" line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SketchErrors,
    testing::Values(
        BadCase{"symbol", kLegend + "grid\n.\nwz\nG\n", "line 9: 'z' is not in the legend (column 2, tile x 1)"},
        BadCase{"symbol in a later block", kLegend + kGrid + "grid\nG\nG\n\tG\n",
                "line 14: '\t' is not in the legend (column 1, tile x 1)"},
        BadCase{"short grid", kLegend + "grid\n.\n.\n", "line 7: grid needs 3 rows, the file ends after 2"},
        BadCase{"kind", kLegend + "x thing y\n" + kGrid, "line 7: unknown item kind 'thing'"},
        BadCase{"twice", kLegend + "G solid a\n" + kGrid, "line 7: 'G' is already defined on line 3"},
        BadCase{"reserved", "legend\n. tile a\n", "line 2: '.' cannot be a legend symbol"},
        BadCase{"no name", "legend\nx object\n", "line 2: 'object' needs a name"},
        BadCase{"empty item", "legend\nx tile a +\n", "line 2: empty item"},
        BadCase{"option key", "legend\nx object coins 3=a\n", "line 2: unknown option '3'"},
        BadCase{"not key=value", "legend\nx object coins worm\n", "line 2: 'worm' is not key=value"},
        BadCase{"property twice", "legend\nx object e 1=a 1=b\n", "line 2: property 1 given twice"},
        BadCase{"tile options", "legend\nx tile a 1=b\n", "line 2: 'tile' takes no options ('1=b')"},
        BadCase{"number", "legend\nx object coins dx=left\n", "line 2: dx=left is not a number"},
        BadCase{"size", "legend\nx object coins w=0\n", "line 2: w must be above 0"},
        BadCase{"encoding", "encoding xml\n", "line 1: unknown encoding 'xml' (csv or base64-zlib)"},
        BadCase{"height", "height 2.5\n", "line 1: height 2.5 is not a row count"},
        BadCase{"late height", kLegend + kGrid + "height 4\n", "line 11: height must come before the first grid"},
        BadCase{"directive", "# fine\n\nwidth 40\n", "line 3: unknown line 'width 40'"},
        BadCase{"no grid", "legend\nG ground a\n", "line 2: no grid"}),
    [](const testing::TestParamInfo<BadCase>& param) {
      // Test names may hold only letters, digits and underscores, so "not key=value" becomes
      // "not_key_value". The results must stay distinct, since names in a suite have to be unique.
      std::string name;
      // The cast is needed because isalnum is undefined for negative values, which a plain char
      // can have.
      for (const char* c = param.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

}  // namespace
