/*
 * Builds the map texts and file table that the reader's tests share. Gids are written as a data
 * element, wrapped in a layer and then in a whole map that always starts with the same two
 * tilesets. The load helpers pass the finished text to the real loader together with the in-memory
 * files.
 */
#include "tests/engine/tmx/TmxFixtures.h"

#include "engine/core/Log.h"
#include "engine/tmx/Base64.h"

namespace tmxtest {

using eng::cat;
using eng::tmx::Compression;

std::string packGids(const std::vector<std::uint32_t>& gids, Compression compression) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t g : gids)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(g >> shift));
  // Bytes go in least significant first, so gid 9 is 09 00 00 00. Compression has to come before
  // Base64, as the reader undoes them in reverse.
  return eng::tmx::base64Encode(eng::tmx::compress(compression, bytes));
}

std::string dataXml(const std::vector<std::uint32_t>& gids, int width, std::string_view encoding,
                    Compression compression) {
  std::string body;
  if (encoding.empty()) {
    // An empty cell is a tile element without a gid attribute, so this also covers the reader's
    // default of 0.
    for (std::uint32_t g : gids) body += g ? cat("<tile gid=\"", g, "\"/>") : std::string("<tile/>");
  } else if (encoding == "csv") {
    for (std::size_t i = 0; i < gids.size(); ++i) {
      body += cat(gids[i], i + 1 < gids.size() ? "," : "");
      // The width only sets the line breaks: with 4, one follows gids 4, 8 and 12.
      if ((i + 1) % static_cast<std::size_t>(width) == 0) body += "\n";
    }
  } else {
    // The line breaks and spaces around the text make the reader cope with white space around
    // Base64.
    body = cat("\n   ", packGids(gids, compression), "\n  ");
  }
  std::string attributes;
  if (!encoding.empty()) attributes += cat(" encoding=\"", encoding, "\"");
  if (compression != Compression::None) attributes += cat(" compression=\"", eng::tmx::compressionName(compression), "\"");
  return cat("<data", attributes, ">", body, "</data>");
}

// The external set has 8 tiles, gids 1 to 8, and the embedded one 9 to 12. A tileset added by a
// test should therefore start at 13.
std::string tilesetsXml() {
  return R"(<tileset firstgid="1" source="../tiles/ground.tsx"/>
 <tileset firstgid="9" name="items" tilewidth="16" tileheight="16" tilecount="4" columns="2">
  <image source="../tiles/items.png" width="32" height="32"/>
  <tile id="1"><properties><property name="kind" value="coin"/><property name="1" value="tile-one"/></properties></tile>
 </tileset>
)";
}

std::string mapXml(std::string_view body, std::string_view attributes) {
  return cat(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" )",
             attributes, R"( tilewidth="16" tileheight="16" nextlayerid="9" nextobjectid="40">
)", tilesetsXml(), body, "\n</map>\n");
}

// The size is fixed, so the data must hold twelve gids.
std::string layerMap(std::string_view data) {
  return mapXml(cat(R"(<layer id="1" name="ground" width="4" height="3">)", data, "</layer>"));
}

eng::tmx::MemoryFiles files() {
  eng::tmx::MemoryFiles f;
  f.add("data/tiles/ground.tsx", R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="ground" tilewidth="16" tileheight="16" spacing="2" margin="1" tilecount="8" columns="4">
 <image source="ground.png" width="72" height="36"/>
 <tile id="5" type="solid">
  <properties><property name="kind" value="brick"/></properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="8" width="16" height="8"/>
   <object id="2" x="4" y="0"><ellipse/></object>
  </objectgroup>
 </tile>
 <tile id="6"><animation><frame tileid="6" duration="100"/><frame tileid="7" duration="150"/></animation></tile>
</tileset>
)");
  // The images have no content; the sizes stand in the XML.
  f.add("data/tiles/ground.png", "");
  f.add("data/tiles/items.png", "");
  return f;
}

eng::tmx::LoadResult load(std::string_view text, const eng::tmx::MemoryFiles& fileTable,
                          eng::tmx::LoadOptions options) {
  // The options are a copy, so the caller's stay untouched. The table is held by pointer and must
  // outlive the load.
  options.files = &fileTable;
  // The tilesets lie outside the level's folder, so a wider root is needed unless the caller names
  // one.
  if (options.root.empty()) options.root = "data";
  return eng::tmx::loadMapFromString(text, kMapPath, options);
}

eng::tmx::LoadResult load(std::string_view text, eng::tmx::LoadOptions options) {
  const eng::tmx::MemoryFiles fileTable = files();
  return load(text, fileTable, std::move(options));
}

}  // namespace tmxtest
