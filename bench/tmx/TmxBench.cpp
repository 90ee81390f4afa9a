// Reading a level-sized map: 300x15 tiles, three zlib-compressed tile
// layers and an object layer of 300 objects with string properties, all in
// memory so only the parsing is measured.
#include "engine/core/Log.h"
#include "engine/tmx/Base64.h"
#include "engine/tmx/Compression.h"
#include "engine/tmx/Loader.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

using eng::cat;
using eng::tmx::Compression;

constexpr int kWidth = 300;
constexpr int kHeight = 15;

// Builds one layer's data the way the map text declares it: four bytes per tile, zlib-compressed,
// then base64. The seed shifts the tile pattern, so the three layers do not carry identical data.
std::string zlibLayer(int seed) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kWidth * kHeight * 4);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    // Mostly empty sky above solid ground, with some flipped tiles.
    const int row = i / kWidth;
    // Rows 12 to 14 are ground, 900 of the 4,500 tiles. Ids run from 1 to 16, matching the 16
    // tiles of the tileset that starts at gid 1; 0 means an empty cell.
    std::uint32_t gid = row > 11 ? 1 + static_cast<std::uint32_t>((i + seed) % 16) : 0;
    // The top bit is TMX's horizontal flip flag. Empty cells are left at 0, since a flag there
    // would make them non-zero. With seed 0, tile 3605 gets gid 1 + 5 = 6 and becomes 0x80000006.
    if (gid && i % 7 == 0) gid |= 0x80000000u;
    // TMX stores gids low byte first. Shifting gives that order on any host: 0x80000006 is written
    // as 06 00 00 80.
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<std::uint8_t>(gid >> (8 * b)));
  }
  return eng::tmx::base64Encode(eng::tmx::compress(Compression::Zlib, bytes));
}

// Writes the whole map as text. The layers take ids 1 to 3 and the object group 4, and the tileset
// is named by a path relative to the map, which the caller has to supply in its MemoryFiles.
std::string levelText() {
  std::string text = cat(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width=")", kWidth, R"(" height=")", kHeight,
                         R"(" tilewidth="32" tileheight="32" infinite="0">
 <tileset firstgid="1" source="../tiles/ground.tsx"/>
)");
  for (int layer = 0; layer < 3; ++layer) {
    text += cat(R"( <layer id=")", layer + 1, R"(" name="layer)", layer, R"(" width=")", kWidth, R"(" height=")",
                kHeight, R"("><data encoding="base64" compression="zlib">)", zlibLayer(layer), "</data></layer>\n");
  }
  text += R"( <objectgroup id="4" name="enemies">)";
  for (int i = 0; i < 300; ++i) {
    // Objects stand one tile apart, the last at x = 299 * 32 = 9568, still inside the 9600-pixel
    // map. Object 10 (i = 9) has x = 288 and its second property is 1.
    text += cat(R"(<object id=")", i + 1, R"(" x=")", i * 32, R"(" y="320" width="32" height="32">)",
                R"(<properties><property name="1" value="worm"/><property name="2" value=")", i % 8, R"("/></properties></object>)",
                "\n");
  }
  return text + " </objectgroup>\n</map>\n";
}

void BM_LoadLevelMap(benchmark::State& state) {
  const std::string text = levelText();
  eng::tmx::MemoryFiles files;
  // This key is what "../tiles/ground.tsx" comes to when taken from data/levels/level1.tmx, so the
  // two paths have to change together.
  files.add("data/tiles/ground.tsx",
            R"(<tileset name="ground" tilewidth="32" tileheight="32" tilecount="16" columns="4"><image source="ground.png" width="128" height="128"/></tileset>)");
  files.add("data/tiles/ground.png", "");
  eng::tmx::LoadOptions options;
  options.root = "data";
  // The options hold only a pointer, so `files` has to outlive every load.
  options.files = &files;
  for (auto _ : state) {
    auto result = eng::tmx::loadMapFromString(text, "data/levels/level1.tmx", options);
    // A failed load marks the run with the loader's message, so its time does not pass for a real
    // figure.
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result);
  }
  // Counts the bytes of the XML text, not the larger unpacked layers.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadLevelMap)->Unit(benchmark::kMicrosecond);

// The XML parse alone, for comparison: what the loader adds on top of it.
void BM_ParseXmlOnly(benchmark::State& state) {
  const std::string text = levelText();
  for (auto _ : state) {
    // Made anew in each pass, so building and freeing the tree are timed too. load_buffer works on
    // its own copy and leaves the text intact for the next pass. The layers stay base64 text here.
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
  }
}
BENCHMARK(BM_ParseXmlOnly)->Unit(benchmark::kMicrosecond);

// One object with N <properties> blocks of one property each: every block
// is read once and merged in linear time (the reported complexity is N).
void BM_RepeatedPropertyBlocks(benchmark::State& state) {
  const auto blocks = static_cast<int>(state.range(0));
  std::string text = R"(<map orientation="orthogonal" width="4" height="4" tilewidth="32" tileheight="32">)"
                     R"(<objectgroup name="o"><object id="1" x="0" y="0">)";
  // Every name is different, so merging N blocks has to leave N properties.
  for (int i = 0; i < blocks; ++i) text += cat(R"(<properties><property name="p)", i, R"(" value="v"/></properties>)");
  text += "</object></objectgroup></map>";
  eng::tmx::MemoryFiles files;
  eng::tmx::LoadOptions options;
  options.files = &files;
  for (auto _ : state) {
    auto result = eng::tmx::loadMapFromString(text, "data/levels/blocks.tmx", options);
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetComplexityN(blocks);
}
// Runs N = 1024, 4096 and 16384. Complexity() fits a curve to the three times, using the N given
// to SetComplexityN.
BENCHMARK(BM_RepeatedPropertyBlocks)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity()->Unit(benchmark::kMillisecond);

// N objects made from one template with 200 properties: they share its
// properties, so time and memory grow with N only.
void BM_TemplateInstances(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  std::string templ = R"(<template><object name="heavy" width="32" height="32"><properties>)";
  // At 16,384 objects, a copy per object would mean over 3.2 million properties, so a loss of
  // sharing shows up clearly.
  for (int i = 0; i < 200; ++i) templ += cat(R"(<property name="p)", i, R"(" value="a value of some length"/>)");
  templ += "</properties></object></template>";
  std::string text = R"(<map orientation="orthogonal" width="4" height="4" tilewidth="32" tileheight="32">)"
                     R"(<objectgroup name="o">)";
  for (int i = 0; i < count; ++i) text += cat(R"(<object id=")", i + 1, R"(" template="heavy.tx" x="0" y="0"/>)");
  text += "</objectgroup></map>";
  eng::tmx::MemoryFiles files;
  // The objects name "heavy.tx" relative to the map, so it is stored in the map's own folder.
  files.add("data/levels/heavy.tx", templ);
  eng::tmx::LoadOptions options;
  options.files = &files;
  for (auto _ : state) {
    auto result = eng::tmx::loadMapFromString(text, "data/levels/many.tmx", options);
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_TemplateInstances)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
