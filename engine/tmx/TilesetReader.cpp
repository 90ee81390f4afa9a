/*
 * Builds a Tileset from a <tileset> element, embedded in the map or in a file of its own.
 * readTileset takes firstgid from the map, resolves and opens an external file if one is named,
 * and leaves the rest to readBody. That reads attributes, image and tiles, sorts the tiles, and
 * for a grid tileset calls completeGrid, which depends on the image size readImage has given or
 * measured. Problems are raised through the context's fail, which does not return.
 */
#include "engine/tmx/TilesetReader.h"

#include "engine/core/Log.h"
#include "engine/tmx/Gid.h"
#include "engine/tmx/ObjectReader.h"
#include "engine/tmx/Paths.h"
#include "engine/tmx/PropertyReader.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <utility>

namespace eng::tmx {
namespace {

// Also keeps int sums such as tile size plus spacing, at most 2^21, far from overflow.
constexpr int kMaxPixels = 1 << 20;  // along one side of an image or tile

ObjectAlignment alignmentNamed(const Context& c, std::string_view word) {
  static constexpr std::pair<std::string_view, ObjectAlignment> kWords[] = {
      {"", ObjectAlignment::Unspecified},         {"unspecified", ObjectAlignment::Unspecified},
      {"topleft", ObjectAlignment::TopLeft},       {"top", ObjectAlignment::Top},
      {"topright", ObjectAlignment::TopRight},     {"left", ObjectAlignment::Left},
      {"center", ObjectAlignment::Center},         {"right", ObjectAlignment::Right},
      {"bottomleft", ObjectAlignment::BottomLeft}, {"bottom", ObjectAlignment::Bottom},
      {"bottomright", ObjectAlignment::BottomRight}};
  for (const auto& [name, value] : kWords)
    if (name == word) return value;
  c.fail(cat("unknown objectalignment ", quoted(word)));
}

// Width and height from a PNG file's header, or nothing when it is not one.
std::optional<std::pair<int, int>> pngSize(const Context& c, const std::string& path) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::string head;
  // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
  // name, then 4 each for width and height.
  if (!c.session().files.readHead(path, 24, head) || head.size() < 24) return std::nullopt;
  const auto* b = reinterpret_cast<const unsigned char*>(head.data());
  if (!std::equal(std::begin(kSignature), std::end(kSignature), b) || head.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  // PNG numbers are big-endian. Working in 64 bits keeps a set top bit from turning the value
  // negative.
  const auto be = [b](int at) {
    return (std::int64_t{b[at]} << 24) | (std::int64_t{b[at + 1]} << 16) | (std::int64_t{b[at + 2]} << 8) | b[at + 3];
  };
  const std::int64_t w = be(16), h = be(20);
  if (w <= 0 || h <= 0) return std::nullopt;
  // Clamping only makes the value fit an int; readImage still rejects it as larger than
  // kMaxPixels.
  return std::pair<int, int>(static_cast<int>(std::min<std::int64_t>(w, INT_MAX)),
                             static_cast<int>(std::min<std::int64_t>(h, INT_MAX)));
}

TileInfo readTile(Context& c, pugi::xml_node node) {
  TileInfo t;
  t.id = static_cast<std::uint32_t>(readInteger(c, node, "id", 0, 0, kGidMask));
  Context::Scope scope(c, "tile", attribute(node, "id"), Context::Scope::Style::Plain);
  // `type` wins when both attributes are present.
  t.type = hasAttribute(node, "type") ? attribute(node, "type") : attribute(node, "class");
  t.probability = readFloat(c, node, "probability", 0);
  t.properties = readProperties(c, node);
  if (const pugi::xml_node image = node.child("image")) {
    t.image = readImage(c, image);
    t.rect.x = readInt(c, node, "x", 0, 0, kMaxPixels);
    t.rect.y = readInt(c, node, "y", 0, 0, kMaxPixels);
    // The image is read first because its size, measured if need be, is the default here: without
    // these attributes the tile shows the whole image.
    t.rect.width = readInt(c, node, "width", t.image.width, 0, kMaxPixels);
    t.rect.height = readInt(c, node, "height", t.image.height, 0, kMaxPixels);
  }
  if (const pugi::xml_node shapes = node.child("objectgroup")) t.collision = readObjects(c, shapes, nullptr);
  for (pugi::xml_node frame : node.child("animation").children("frame")) {
    t.animation.push_back({static_cast<std::uint32_t>(readInteger(c, frame, "tileid", 0, 0, kGidMask)),
                           readInt(c, frame, "duration", 0, 0, INT_MAX)});
  }
  return t;
}

// Derives what a grid tileset leaves out from its image, then checks that
// every tile it claims lies inside the image.
void completeGrid(const Context& c, Tileset& ts) {
  const int stepX = ts.tileWidth + ts.spacing;
  const int stepY = ts.tileHeight + ts.spacing;
  // Must precede the divisions below: with a positive tile size and a spacing of at least 0, both
  // steps are at least 1.
  if (ts.tileWidth <= 0 || ts.tileHeight <= 0) c.fail("tilewidth and tileheight must be positive");
  // The last column has no spacing after it, so one spacing is added back before dividing. An
  // image 71 wide with margin 2, spacing 1 and 16-pixel tiles gives (71 - 4 + 1) / 17 = 4 columns.
  if (ts.columns == 0 && ts.image.width > 0) ts.columns = std::max(0, (ts.image.width - 2 * ts.margin + ts.spacing) / stepX);
  if (ts.tileCount == 0 && ts.image.height > 0) {
    const int rows = std::max(0, (ts.image.height - 2 * ts.margin + ts.spacing) / stepY);
    ts.tileCount = static_cast<std::uint32_t>(std::int64_t{rows} * ts.columns);
  }
  if (ts.columns <= 0 && ts.tileCount > 0) c.fail("has no columns and no image width to count them from");
  // Still unknown, or an image too small for one tile. readBody raises an error if the file
  // describes tiles all the same.
  if (ts.tileCount == 0) return;
  // Rounds up to count a partly filled last row: 10 tiles in 4 columns take 3 rows.
  const std::int64_t rows = (std::int64_t{ts.tileCount} + ts.columns - 1) / ts.columns;
  // A set with fewer tiles than columns reaches only as far as its last tile. The products are
  // formed in 64 bits because they can exceed an int.
  const std::int64_t right = ts.margin + std::int64_t{std::min<std::int64_t>(ts.columns, ts.tileCount)} * stepX - ts.spacing;
  const std::int64_t bottom = ts.margin + rows * stepY - ts.spacing;
  const bool knownSize = ts.image.width > 0 && ts.image.height > 0;
  // With an unknown image size only the int range is checked. Tileset::sourceRect relies on that
  // for its plain int arithmetic.
  if (right > INT_MAX || bottom > INT_MAX || (knownSize && (right > ts.image.width || bottom > ts.image.height)))
    c.fail(cat(ts.tileCount, " tiles of ", ts.tileWidth, "x", ts.tileHeight, " in ", ts.columns,
               " columns do not fit its ", ts.image.width, "x", ts.image.height, " image"));
}

void readBody(Context& c, pugi::xml_node node, Tileset& ts) {
  ts.name = attribute(node, "name");
  ts.className = attribute(node, "class");
  ts.tileWidth = readInt(c, node, "tilewidth", 0, 0, kMaxPixels);
  ts.tileHeight = readInt(c, node, "tileheight", 0, 0, kMaxPixels);
  ts.spacing = readInt(c, node, "spacing", 0, 0, kMaxPixels);
  ts.margin = readInt(c, node, "margin", 0, 0, kMaxPixels);
  ts.columns = readInt(c, node, "columns", 0, 0, kMaxPixels);
  ts.tileCount = static_cast<std::uint32_t>(readInteger(c, node, "tilecount", 0, 0, kGidMask));
  ts.objectAlignment = alignmentNamed(c, attribute(node, "objectalignment"));
  if (const pugi::xml_node offset = node.child("tileoffset")) {
    ts.offsetX = readInt(c, offset, "x", 0, -kMaxPixels, kMaxPixels);
    ts.offsetY = readInt(c, offset, "y", 0, -kMaxPixels, kMaxPixels);
  }
  ts.properties = readProperties(c, node);
  if (const pugi::xml_node image = node.child("image")) ts.image = readImage(c, image);
  for (pugi::xml_node tile : node.children("tile")) ts.tiles.push_back(readTile(c, tile));
  // Tileset::tile searches by halves and needs this order; the duplicate check below and the uses
  // of tiles.back() as the highest id need it too.
  std::sort(ts.tiles.begin(), ts.tiles.end(), [](const TileInfo& a, const TileInfo& b) { return a.id < b.id; });
  for (std::size_t i = 1; i < ts.tiles.size(); ++i)
    if (ts.tiles[i].id == ts.tiles[i - 1].id) c.fail(cat("tile ", ts.tiles[i].id, " is described twice"));

  std::uint64_t lastId = 0;
  if (ts.isCollection()) {
    if (!ts.tiles.empty()) lastId = ts.tiles.back().id;
    // For a collection this is the number of described tiles, not the highest id plus one: ids 0,
    // 1 and 7 give 3.
    if (ts.tileCount == 0) ts.tileCount = static_cast<std::uint32_t>(ts.tiles.size());
  } else {
    completeGrid(c, ts);
    if (!ts.tiles.empty() && ts.tiles.back().id >= ts.tileCount) {
      if (ts.tileCount == 0)
        c.fail(cat("the number of its tiles is unknown: it gives no tilecount and the size of its image ",
                   quoted(ts.image.source), " could not be read (only PNG images are measured)"));
      c.fail(cat("tile ", ts.tiles.back().id, " is beyond the set's ", ts.tileCount, " tiles"));
    }
    // One past the last id, where the collection branch stores the highest id itself.
    lastId = ts.tileCount;
  }
  // lastId is 64 bits wide, so the sum cannot wrap round before it is compared.
  if (ts.firstGid + lastId > kGidMask) c.fail("its tiles run past the largest tile id");
}

}  // namespace

Image readImage(const Context& c, pugi::xml_node node) {
  Image image;
  image.source = attribute(node, "source");
  image.width = readInt(c, node, "width", 0, 0, kMaxPixels);
  image.height = readInt(c, node, "height", 0, 0, kMaxPixels);
  image.transparent = readColor(c, node, "trans");
  // Without a source the returned image is empty, which makes a tileset holding it count as a
  // collection.
  if (image.source.empty()) {
    if (node.child("data")) c.fail("images embedded in the file are not supported");
    return image;
  }
  std::string problem;
  const auto path = resolveReference(c.folder(), image.source, c.session().roots, problem);
  if (!path) c.fail(cat("image: ", problem));
  if (!c.session().files.exists(*path)) c.fail(cat("image ", quoted(image.source), ": file not found"));
  image.path = *path;
  // The editor measures an image whose size the file leaves out; so does
  // the reader, for the PNG images the game uses.
  if (image.width == 0 || image.height == 0) {
    // One missing side is enough to replace both with the measured ones. A file that is not a PNG
    // is no error here: the size stays as it was, and completeGrid copes or complains.
    if (const auto size = pngSize(c, *path)) {
      if (size->first > kMaxPixels || size->second > kMaxPixels)
        c.fail(cat("image ", quoted(image.source), " is larger than ", kMaxPixels, " pixels a side"));
      image.width = size->first;
      image.height = size->second;
    }
  }
  return image;
}

Tileset readTileset(Context& mapContext, pugi::xml_node node) {
  Tileset ts;
  // Read from the map's element even for an external set, because the number belongs to the map's
  // use of the tileset; the external branch takes only this and `source` from that element.
  ts.firstGid = static_cast<std::uint32_t>(readInteger(mapContext, node, "firstgid", 1, 1, kGidMask));
  const std::string_view source = attribute(node, "source");
  if (source.empty()) {
    Context::Scope scope(mapContext, "tileset", attribute(node, "name"));
    readBody(mapContext, node, ts);
    return ts;
  }
  Context::Scope scope(mapContext, "tileset", source);
  std::string problem;
  const auto path = resolveReference(mapContext.folder(), source, mapContext.session().roots, problem);
  if (!path) mapContext.fail(problem);
  ts.source = *path;
  // `doc` owns the nodes that the callback below walks, so it has to stay alive until
  // readReferenced returns.
  const pugi::xml_document doc = readXmlFile(mapContext, *path);
  mapContext.readReferenced(*path, [&](Context& external) {
    const pugi::xml_node root = doc.child("tileset");
    if (!root) external.fail("not a tileset file (no <tileset> element)");
    // Reads with the external file's context rather than the map's, so readImage resolves image
    // sources against that context's folder.
    readBody(external, root, ts);
  });
  return ts;
}

}  // namespace eng::tmx
