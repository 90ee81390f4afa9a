/*
 * Decodes tile data into a grid of 32-bit gids stored row by row. readTileData reads the format
 * once, then either decodes one block for the whole layer or passes to readChunks, which decodes
 * each chunk and copies it into a grid spanning them. Both ways go through decode, which picks the
 * XML, CSV or base64 reader and demands an exact tile count. The cells of the finished grid are
 * charged to a budget in the session, shared by the map's layers.
 */
#include "engine/tmx/TileDataReader.h"

#include "engine/core/Log.h"
#include "engine/tmx/Base64.h"
#include "engine/tmx/Compression.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

namespace eng::tmx {
namespace {

struct Format {
  std::string_view encoding;  // "", "csv" or "base64"
  Compression compression = Compression::None;
};

// Settles encoding and compression together, so that decode can take any encoding other than empty
// or "csv" to be base64.
Format formatOf(const Context& c, pugi::xml_node data) {
  Format f;
  f.encoding = attribute(data, "encoding");
  const std::string_view compression = attribute(data, "compression");
  if (f.encoding != "" && f.encoding != "csv" && f.encoding != "base64")
    c.fail(cat("unknown data encoding ", quoted(f.encoding)));
  if (compression == "zlib") {
    f.compression = Compression::Zlib;
  } else if (compression == "gzip") {
    f.compression = Compression::Gzip;
  } else if (compression == "zstd") {
    f.compression = Compression::Zstd;
  } else if (!compression.empty()) {
    c.fail(cat("unknown data compression ", quoted(compression)));
  }
  // The XML and CSV readers ignore f.compression, so a compressed form of either has to be refused
  // here.
  if (f.compression != Compression::None && f.encoding != "base64")
    c.fail(cat(compression, " compression needs base64 encoding"));
  return f;
}

// What the counts are measured against in messages: "the layer's 3000 tiles".
struct Expect {
  std::size_t tiles;
  const char* owner;  // "layer" or "chunk"
};

std::vector<std::uint32_t> fromXml(const Context& c, pugi::xml_node node, Expect e) {
  std::vector<std::uint32_t> gids;
  for (pugi::xml_node tile : node.children("tile")) {
    // Tested before the push, so the vector never grows past the expected count however many
    // elements follow.
    if (gids.size() == e.tiles) c.fail(cat("has more <tile> elements than the ", e.owner, "'s ", e.tiles, " tiles"));
    gids.push_back(static_cast<std::uint32_t>(readInteger(c, tile, "gid", 0, 0, UINT32_MAX)));
  }
  if (gids.size() != e.tiles)
    c.fail(cat("has ", gids.size(), " <tile> elements, not the ", e.owner, "'s ", e.tiles, " tiles"));
  return gids;
}

bool isSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// Grammar: numbers separated by single commas, with free white space around them. Empty items, a
// trailing comma and numbers separated by space alone are errors.
std::vector<std::uint32_t> fromCsv(const Context& c, std::string_view text, Expect e) {
  std::vector<std::uint32_t> gids;
  const char* p = text.data();
  const char* const end = p + text.size();
  auto skipSpace = [&] {
    while (p != end && isSpace(*p)) ++p;
  };
  skipSpace();
  while (p != end) {
    const char* tokenEnd = p;
    while (tokenEnd != end && *tokenEnd != ',' && !isSpace(*tokenEnd)) ++tokenEnd;
    const std::string_view token(p, static_cast<std::size_t>(tokenEnd - p));
    std::uint32_t gid = 0;
    const auto [ptr, ec] = std::from_chars(p, tokenEnd, gid);
    // from_chars stops at the first character it cannot use, so "12x" is caught by ptr not
    // reaching tokenEnd. An empty item, as in "1,,2", and a value beyond 32 bits are caught by ec.
    if (ec != std::errc() || ptr != tokenEnd)
      c.fail(cat("CSV item ", gids.size() + 1, " ", quoted(token), " is not a tile id"));
    if (gids.size() == e.tiles) c.fail(cat("CSV holds more than the ", e.owner, "'s ", e.tiles, " tiles"));
    gids.push_back(gid);
    p = tokenEnd;
    skipSpace();
    if (p == end) break;
    // Reached when white space ended the token and something other than a comma follows, as in "1
    // 2".
    if (*p != ',') c.fail(cat("CSV item ", gids.size(), " is not followed by a comma"));
    ++p;
    skipSpace();
    if (p == end) c.fail("CSV ends with a comma");
  }
  if (gids.size() != e.tiles) c.fail(cat("CSV holds ", gids.size(), " tiles, not the ", e.owner, "'s ", e.tiles));
  return gids;
}

std::vector<std::uint32_t> fromBase64(const Context& c, std::string_view text, Compression compression, Expect e) {
  std::vector<std::uint8_t> packed;
  std::string problem;
  if (!base64Decode(text, packed, problem)) c.fail(problem);
  std::vector<std::uint8_t> bytes;
  // Each gid takes four bytes, so a 10x10 layer needs exactly 400.
  const std::size_t expected = e.tiles * 4;
  const std::string_view name = compression == Compression::None ? "base64" : compressionName(compression);
  const DecompressResult r = decompressExact(compression, packed, expected, bytes);
  switch (r.status) {
    case DecompressResult::Status::Ok: break;
    case DecompressResult::Status::TooLong:
      c.fail(compression == Compression::None
                 ? cat("base64 data holds ", packed.size(), " bytes, more than the ", e.owner, "'s ", e.tiles, " tiles")
                 : cat(name, " data inflates past the ", e.owner, "'s ", e.tiles, " tiles"));
    case DecompressResult::Status::TooShort:
      c.fail(cat(name, " data holds ", bytes.size(), " bytes, fewer than the ", e.owner, "'s ", e.tiles, " tiles (",
                 expected, " bytes)"));
    case DecompressResult::Status::Corrupt: c.fail(cat(name, " data is corrupt: ", r.detail));
  }
  std::vector<std::uint32_t> gids(e.tiles);
  for (std::size_t i = 0; i < e.tiles; ++i) {
    const std::uint8_t* b = &bytes[i * 4];
    // Least significant byte first, whatever the host's byte order: 01 01 00 80 (hex) becomes
    // 0x80000101. Widening each byte to 32 unsigned bits first keeps the shift by 24 out of signed
    // arithmetic.
    gids[i] = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
  }
  return gids;
}

// `node` is the <data> element or a single <chunk>; chunks carry no format of their own here and
// use the one read from <data>.
std::vector<std::uint32_t> decode(const Context& c, pugi::xml_node node, const Format& f, Expect e) {
  if (f.encoding.empty()) return fromXml(c, node, e);
  const std::string_view text = node.text().get();
  if (f.encoding == "csv") return fromCsv(c, text, e);
  return fromBase64(c, text, f.compression, e);
}

// Compares before subtracting, so cellsLeft cannot drop below zero. The change outlives this call
// because the session is held by reference.
void charge(const Context& c, std::int64_t cells) {
  Session& s = c.session();
  if (cells > s.cellsLeft) c.fail(cat("the map's tile layers pass the limit of ", c.limits().maxMapCells, " cells"));
  s.cellsLeft -= cells;
}

struct Chunk {
  int x, y, width, height;
  std::vector<std::uint32_t> gids;
};

TileGrid readChunks(Context& c, pugi::xml_node data, const Format& f) {
  const Limits& limits = c.limits();
  std::vector<Chunk> chunks;
  std::int64_t decoded = 0;
  // Extreme starting values let the first chunk set all four edges; right and bottom are
  // exclusive.
  std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  for (pugi::xml_node node : data.children("chunk")) {
    Chunk chunk;
    chunk.x = readInt(c, node, "x", 0, -limits.maxSide, limits.maxSide);
    chunk.y = readInt(c, node, "y", 0, -limits.maxSide, limits.maxSide);
    chunk.width = readInt(c, node, "width", 0, 1, limits.maxSide);
    chunk.height = readInt(c, node, "height", 0, 1, limits.maxSide);
    Context::Scope scope(c, cat("chunk at ", chunk.x, ",", chunk.y));
    const std::int64_t cells = std::int64_t{chunk.width} * chunk.height;
    // Adds up chunk sizes before decoding, overlaps included, so many chunks laid over one another
    // cannot get past the limit on a small span.
    decoded += cells;
    if (decoded > limits.maxLayerCells) c.fail(cat("chunks pass the limit of ", limits.maxLayerCells, " cells"));
    chunk.gids = decode(c, node, f, {static_cast<std::size_t>(cells), "chunk"});
    left = std::min<std::int64_t>(left, chunk.x);
    top = std::min<std::int64_t>(top, chunk.y);
    right = std::max<std::int64_t>(right, std::int64_t{chunk.x} + chunk.width);
    bottom = std::max<std::int64_t>(bottom, std::int64_t{chunk.y} + chunk.height);
    chunks.push_back(std::move(chunk));
  }
  TileGrid grid;
  if (chunks.empty()) return grid;
  const std::int64_t w = right - left, h = bottom - top;
  // Two small chunks far apart can span a huge grid, so the span is checked as well as the sum.
  // The side tests come first and keep w * h from being computed on oversized sides.
  if (w > limits.maxSide || h > limits.maxSide || w * h > limits.maxLayerCells)
    c.fail(cat("chunks span ", w, "x", h, " tiles, past the limits of ", limits.maxSide, " per side and ",
               limits.maxLayerCells, " cells"));
  // The budget pays for the whole bounding box, gaps included, since that is what gets allocated.
  charge(c, w * h);
  grid.originX = static_cast<int>(left);
  grid.originY = static_cast<int>(top);
  grid.width = static_cast<int>(w);
  grid.height = static_cast<int>(h);
  // Cells that no chunk covers keep gid 0.
  grid.gids.assign(static_cast<std::size_t>(w * h), 0);
  for (const Chunk& chunk : chunks) {
    for (int row = 0; row < chunk.height; ++row) {
      const auto src = chunk.gids.begin() + static_cast<std::ptrdiff_t>(row) * chunk.width;
      // Map coordinates become grid coordinates by subtracting the top-left corner. With 16x16
      // chunks at (-16,0) and (0,0), w is 32, and row 1 of the second starts at 1 * 32 + 16 = 48.
      // Where chunks overlap, the later one overwrites the earlier.
      const std::int64_t dst = (chunk.y - top + row) * w + (chunk.x - left);
      std::copy(src, src + chunk.width, grid.gids.begin() + static_cast<std::ptrdiff_t>(dst));
    }
  }
  return grid;
}

}  // namespace

TileGrid readTileData(Context& c, pugi::xml_node data, int width, int height, bool infinite) {
  const Format f = formatOf(c, data);
  if (infinite) return readChunks(c, data, f);
  const std::int64_t cells = std::int64_t{width} * height;
  // Charged before decode, so a layer over the budget fails before its data is unpacked.
  charge(c, cells);
  TileGrid grid;
  grid.width = width;
  grid.height = height;
  grid.gids = decode(c, data, f, {static_cast<std::size_t>(cells), "layer"});
  return grid;
}

}  // namespace eng::tmx
