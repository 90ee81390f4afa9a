/*
 * Collects the tileset sprites by id, checks them, then draws each into a grid cell and describes
 * it in Tiled's XML format. Image and text come from the same sorted map, so ids and cells agree.
 */
#include "tools/artgen/Tileset.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"

namespace art {

namespace {

// Works character by character on the input, so an ampersand it has just written is not escaped
// again.
std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

}  // namespace

TilesetFiles buildTileset(const SpriteBook& book) {
  std::map<int, std::string> byId;
  for (const auto& [name, s] : book.all()) {
    if (s.target != Target::Tileset) continue;
    if (s.image.width() != kTileSize || s.image.height() != kTileSize)
      throw std::runtime_error("tile is not 32x32: " + name);
    if (s.tileId < 0) throw std::runtime_error("tile without id: " + name);
    // emplace leaves the first entry in place when the id is taken, so the message can name both
    // tiles.
    if (!byId.emplace(s.tileId, name).second)
      throw std::runtime_error(eng::cat("tile id ", s.tileId, " used by ", byId[s.tileId], " and ", name));
  }
  // Uses the highest id rather than the number of tiles, because unused ids between areas still
  // take up cells.
  int count = byId.empty() ? 0 : byId.rbegin()->first + 1;
  // Rounds up, so a partly filled last row still gets its space.
  int rows = (count + kTilesetColumns - 1) / kTilesetColumns;
  TilesetFiles out;
  // Keeps one row even without tiles, so the image never has zero height.
  out.image = Image(kTilesetColumns * kTileSize, std::max(1, rows) * kTileSize);
  std::string tiles;
  for (const auto& [id, name] : byId) {
    // The remainder picks the column and the quotient the row, so a tile's place depends only on
    // its id and the column count.
    out.image.blit(book.get(name).image, (id % kTilesetColumns) * kTileSize, (id / kTilesetColumns) * kTileSize, false);
    // Drops the "tile/" prefix. Without a slash, npos + 1 wraps to 0 and the whole name stays.
    std::string shortName = name.substr(name.find('/') + 1);
    tiles += eng::cat(" <tile id=\"", id, "\">\n  <properties>\n   <property name=\"name\" value=\"",
                      xmlEscape(shortName), "\"/>\n  </properties>\n </tile>\n");
  }
  out.tsx = eng::cat("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
                     "<tileset version=\"1.10\" tiledversion=\"1.10.2\" name=\"wobbleton\" tilewidth=\"", kTileSize,
                     "\" tileheight=\"", kTileSize, "\" tilecount=\"", rows * kTilesetColumns, "\" columns=\"",
                     kTilesetColumns, "\">\n", " <image source=\"wobbleton.png\" width=\"", out.image.width(),
                     "\" height=\"", out.image.height(), "\"/>\n", tiles, "</tileset>\n");
  return out;
}

}  // namespace art
