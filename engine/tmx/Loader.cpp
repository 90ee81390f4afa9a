/*
 * Loads a map and turns a ParseError, out-of-memory or other standard exception thrown while
 * parsing into an error text. loadMap fetches the file's text and passes it to loadMapFromString,
 * which sets up a Session holding the allowed folders and the remaining budgets, parses the XML
 * and calls readMap. There the order matters: sizes and tilesets go into the map before the layers
 * that are checked against them, and an infinite map is measured once its layers are in place.
 */
#include "engine/tmx/Loader.h"

#include "engine/core/Log.h"
#include "engine/tmx/Gid.h"
#include "engine/tmx/LayerReader.h"
#include "engine/tmx/Paths.h"
#include "engine/tmx/PropertyReader.h"
#include "engine/tmx/TilesetReader.h"
#include "engine/tmx/XmlReader.h"

#include <algorithm>
#include <new>

namespace eng::tmx {
namespace {

constexpr int kMaxTilePixels = 1 << 16;

RenderOrder renderOrderNamed(const Context& c, std::string_view word) {
  if (word.empty() || word == "right-down") return RenderOrder::RightDown;
  if (word == "right-up") return RenderOrder::RightUp;
  if (word == "left-down") return RenderOrder::LeftDown;
  if (word == "left-up") return RenderOrder::LeftUp;
  c.fail(cat("unknown renderorder ", quoted(word)));
}

// An infinite map's size is where its tile layers' chunks reach.
void measureInfinite(Map& map) {
  // Marks whether the box holds a grid yet; without it the initial zeros would count as a corner.
  // Grids at (-16,0) sized 16x16 and (0,-16) sized 32x16 give left -16, top -16, right 32, bottom
  // 16, so a 48x32 map.
  bool any = false;
  int left = 0, top = 0, right = 0, bottom = 0;
  for (const Layer* layer : map.tileLayers()) {
    const TileGrid& g = layer->tiles;
    // An empty grid has no cells to enclose, yet its origin would still stretch the box.
    if (g.width == 0 || g.height == 0) continue;
    left = any ? std::min(left, g.originX) : g.originX;
    top = any ? std::min(top, g.originY) : g.originY;
    right = any ? std::max(right, g.originX + g.width) : g.originX + g.width;
    bottom = any ? std::max(bottom, g.originY + g.height) : g.originY + g.height;
    any = true;
  }
  if (!any) return;
  map.originX = left;
  map.originY = top;
  map.width = right - left;
  map.height = bottom - top;
}

Map readMap(Context& c, const pugi::xml_document& doc) {
  const pugi::xml_node node = doc.child("map");
  if (!node) {
    const pugi::xml_node first = doc.first_child();
    c.fail(cat("not a TMX map (the root element is <", first ? first.name() : "", ">, not <map>)"));
  }
  Map map;
  map.file = c.file();
  const std::string_view orientation = attribute(node, "orientation");
  if (!orientation.empty() && orientation != "orthogonal")
    c.fail(cat("orientation ", quoted(orientation), " is not supported (only orthogonal maps are)"));
  map.renderOrder = renderOrderNamed(c, attribute(node, "renderorder"));
  map.infinite = readFlag(c, node, "infinite", false);
  const Limits& limits = c.limits();
  // Every size the map's geometry is divided or multiplied by must be
  // stated: a missing one would read as 0 and slip past the range check.
  // An infinite map's size comes from its chunks.
  for (const char* name : {"tilewidth", "tileheight", "width", "height"}) {
    // Tells the map's size from the tile size by the first letter: true for width and height,
    // which an infinite map may leave out.
    const bool size = name[0] != 't';
    if (!hasAttribute(node, name) && !(size && map.infinite)) c.fail(cat("the map has no ", name));
  }
  map.width = readInt(c, node, "width", 0, map.infinite ? 0 : 1, limits.maxSide);
  map.height = readInt(c, node, "height", 0, map.infinite ? 0 : 1, limits.maxSide);
  // The lower bound of 1 matters later: Map::levelObject divides by both tile sizes.
  map.tileWidth = readInt(c, node, "tilewidth", 0, 1, kMaxTilePixels);
  map.tileHeight = readInt(c, node, "tileheight", 0, 1, kMaxTilePixels);
  map.className = attribute(node, "class");
  map.backgroundColor = readColor(c, node, "backgroundcolor");
  map.properties = readProperties(c, node);

  for (pugi::xml_node ts : node.children("tileset")) map.tilesets.push_back(readTileset(c, ts));
  // Map::tilesetFor does a binary search on firstGid, so the order must be strictly ascending;
  // equal values fail too, as 1 followed by 1 would leave the first tileset unreachable.
  for (std::size_t i = 1; i < map.tilesets.size(); ++i) {
    if (map.tilesets[i].firstGid <= map.tilesets[i - 1].firstGid)
      c.fail(cat("tilesets are not in ascending firstgid order (", map.tilesets[i].firstGid, " follows ",
                 map.tilesets[i - 1].firstGid, ")"));
  }
  readLayers(c, node, map, EffectiveLook{}, 0, map.layers);
  // Replaces the stated width and height if some tile layer has cells, so it has to wait until the
  // layers that used those as defaults are read.
  if (map.infinite) measureInfinite(map);
  return map;
}

}  // namespace

LoadResult loadMapFromString(std::string_view text, const std::string& virtualPath, const LoadOptions& options) {
  LoadResult result;
  try {
    static const DiskFiles disk;
    Session session{options,
                    options.files ? *options.files : disk,
                    {},
                    options.limits.maxMapCells,
                    options.limits.maxObjects,
                    options.limits.maxProperties,
                    options.limits.maxObjectBytes,
                    {}};
    session.roots.push_back(normalPath(options.root.empty() ? directoryOf(virtualPath) : options.root));
    for (const std::string& extra : options.alsoAllowed) session.roots.push_back(normalPath(extra));
    Context context(session, virtualPath);
    // Text handed over in memory may not have gone through FileAccess::read, so the size limit is
    // applied here, before the parser builds its tree.
    if (text.size() > options.limits.maxFileBytes)
      context.fail(cat("file is larger than the limit of ", options.limits.maxFileBytes, " bytes"));
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) context.fail(cat("bad XML at byte ", parsed.offset, ": ", parsed.description()));
    // Assigned only when readMap returns, so a failure leaves the map empty and the result tests
    // false.
    result.map = readMap(context, doc);
  } catch (const ParseError& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    result.error = cat(virtualPath, ": out of memory while reading the map");
  } catch (const std::exception& e) {
    result.error = cat(virtualPath, ": ", e.what());
  }
  return result;
}

LoadResult loadMap(const std::string& path, const LoadOptions& options) {
  static const DiskFiles disk;
  const FileAccess& files = options.files ? *options.files : disk;
  std::string text;
  std::string problem;
  if (!files.read(path, options.limits.maxFileBytes, text, problem)) return {std::nullopt, cat(path, ": ", problem)};
  return loadMapFromString(text, path, options);
}

}  // namespace eng::tmx
