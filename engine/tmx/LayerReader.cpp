/*
 * Turns the layer elements under a map or group node into a tree of Layer values. readLayers walks
 * the children in file order, fills the members shared by all four kinds, then hands over to the
 * reader for the element's kind; a group recurses into its own child list. The effective look is
 * computed on the way down, so a parent's must be complete before its children are read. Tile gids
 * are checked against the map's tilesets, which therefore have to be loaded first.
 */
#include "engine/tmx/LayerReader.h"

#include "engine/core/Log.h"
#include "engine/tmx/Gid.h"
#include "engine/tmx/Map.h"
#include "engine/tmx/ObjectReader.h"
#include "engine/tmx/PropertyReader.h"
#include "engine/tmx/TileDataReader.h"
#include "engine/tmx/TilesetReader.h"

#include <climits>
#include <cstring>

namespace eng::tmx {
namespace {

void readCommon(const Context& c, pugi::xml_node node, const EffectiveLook& around, Layer& layer) {
  layer.id = readInt(c, node, "id", 0, 0, INT_MAX);
  layer.className = attribute(node, "class");
  layer.visible = readFlag(c, node, "visible", true);
  layer.opacity = readFloat(c, node, "opacity", 1);
  layer.offsetX = readFloat(c, node, "offsetx", 0);
  layer.offsetY = readFloat(c, node, "offsety", 0);
  layer.parallaxX = readFloat(c, node, "parallaxx", 1);
  layer.parallaxY = readFloat(c, node, "parallaxy", 1);
  layer.tint = readColor(c, node, "tintcolor");
  // Combining with the parent's already combined look covers the whole chain of groups: opacity
  // 0.5 inside a group whose effective opacity is 0.5 gives 0.25. The layer's own values stay
  // untouched beside it.
  layer.effective.visible = around.visible && layer.visible;
  layer.effective.opacity = around.opacity * layer.opacity;
  layer.effective.offsetX = around.offsetX + layer.offsetX;
  layer.effective.offsetY = around.offsetY + layer.offsetY;
  layer.effective.parallaxX = around.parallaxX * layer.parallaxX;
  layer.effective.parallaxY = around.parallaxY * layer.parallaxY;
}

void checkGids(const Context& c, const Map& map, const TileGrid& grid) {
  const Tileset* last = nullptr;  // neighbouring cells mostly share a tileset
  for (std::size_t i = 0; i < grid.gids.size(); ++i) {
    const std::uint32_t gid = grid.gids[i] & kGidMask;
    if (gid == 0) continue;
    // The comparison has to come before the subtraction: in unsigned arithmetic gid 5 minus
    // firstGid 101 would wrap to 4294967200 instead of going negative.
    if (last && gid >= last->firstGid && last->contains(gid - last->firstGid)) continue;
    last = map.tilesetFor(gid);
    if (!last) {
      // Cells are stored row by row, so with width 30 index 65 is column 5, row 2.
      const auto w = static_cast<std::size_t>(grid.width);
      c.fail(cat("tile gid ", gid, " at (", grid.originX + static_cast<std::int64_t>(i % w), ",",
                 grid.originY + static_cast<std::int64_t>(i / w), ") is beyond every tileset"));
    }
  }
}

void readTileLayer(Context& c, pugi::xml_node node, const Map& map, Layer& layer) {
  layer.kind = LayerKind::Tiles;
  const Limits& limits = c.limits();
  const int width = readInt(c, node, "width", map.width, 0, limits.maxSide);
  const int height = readInt(c, node, "height", map.height, 0, limits.maxSide);
  // The product is taken in 64 bits, as two sides at the default limit of 100000 make 10000000000
  // cells, too many for a 32-bit int. Infinite maps skip this test because their grid comes from
  // chunks, not from these two numbers.
  if (!map.infinite && std::int64_t{width} * height > limits.maxLayerCells)
    c.fail(cat(width, "x", height, " tiles pass the limit of ", limits.maxLayerCells, " cells per layer"));
  const pugi::xml_node data = node.child("data");
  if (!data) c.fail("has no <data>");
  layer.tiles = readTileData(c, data, width, height, map.infinite);
  checkGids(c, map, layer.tiles);
}

void readObjectLayer(Context& c, pugi::xml_node node, const Map& map, Layer& layer) {
  layer.kind = LayerKind::Objects;
  layer.color = readColor(c, node, "color");
  const std::string_view order = attribute(node, "draworder");
  if (order == "index") {
    layer.drawOrder = DrawOrder::Index;
  } else if (!order.empty() && order != "topdown") {
    c.fail(cat("unknown draworder ", quoted(order)));
  }
  layer.objects = readObjects(c, node, &map);
}

void readImageLayer(Context& c, pugi::xml_node node, Layer& layer) {
  layer.kind = LayerKind::Image;
  layer.repeatX = readFlag(c, node, "repeatx", false);
  layer.repeatY = readFlag(c, node, "repeaty", false);
  if (const pugi::xml_node image = node.child("image")) layer.image = readImage(c, image);
}

}  // namespace

void readLayers(Context& c, pugi::xml_node parent, const Map& map, const EffectiveLook& around, int depth,
                std::vector<Layer>& out) {
  for (pugi::xml_node node : parent.children()) {
    const char* tag = node.name();
    const bool tiles = std::strcmp(tag, "layer") == 0;
    const bool objects = std::strcmp(tag, "objectgroup") == 0;
    const bool image = std::strcmp(tag, "imagelayer") == 0;
    const bool group = std::strcmp(tag, "group") == 0;
    if (!tiles && !objects && !image && !group) continue;  // tilesets, properties, editor settings
    Layer layer;
    layer.name = attribute(node, "name");
    Context::Scope scope(c, group ? "group" : "layer", attribute(node, "name"));
    readCommon(c, node, around, layer);
    layer.properties = readProperties(c, node);
    if (tiles) {
      readTileLayer(c, node, map, layer);
    } else if (objects) {
      readObjectLayer(c, node, map, layer);
    } else if (image) {
      readImageLayer(c, node, layer);
    } else {
      // depth is 0 for children of the map, so with a limit of 32 the thirty-second nested group
      // is still read and the thirty-third fails. This bounds the recursion here and in later
      // walks over the tree.
      if (depth >= c.limits().maxDepth) c.fail(cat("groups nest deeper than ", c.limits().maxDepth));
      layer.kind = LayerKind::Group;
      readLayers(c, node, map, layer.effective, depth + 1, layer.layers);
    }
    out.push_back(std::move(layer));
  }
}

}  // namespace eng::tmx
