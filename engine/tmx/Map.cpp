/*
 * Answers look-ups on a loaded map by walking the layer tree or searching the tilesets. Tile
 * look-ups run through tilesetFor, which picks the tileset, and resolve, which adds the tile's
 * data, image rectangle and flips; levelObject builds on resolve to place tile objects. Results
 * point into the map's own vectors, so changing its layers or tilesets can leave them dangling.
 */
#include "engine/tmx/Map.h"

#include "engine/tmx/Gid.h"

#include <algorithm>

namespace eng::tmx {
namespace {

const Layer* findIn(const std::vector<Layer>& layers, std::string_view name, bool objectsOnly) {
  for (const Layer& layer : layers) {
    // A layer is tested before its children, so a group wins over a same-named layer inside it.
    // With objectsOnly a group cannot match, yet its children are still searched.
    if (layer.name == name && (!objectsOnly || layer.kind == LayerKind::Objects)) return &layer;
    if (layer.kind == LayerKind::Group)
      if (const Layer* found = findIn(layer.layers, name, objectsOnly)) return found;
  }
  return nullptr;
}

void visitAll(const std::vector<Layer>& layers, const std::function<void(const Layer&)>& visit) {
  for (const Layer& layer : layers) {
    visit(layer);
    if (layer.kind == LayerKind::Group) visitAll(layer.layers, visit);
  }
}

// The fraction of the tile image's size that lies left of and above a tile
// object's (x, y). Orthogonal maps anchor unspecified alignment bottom-left.
eng::Vec2 anchorOf(ObjectAlignment a) {
  switch (a) {
    case ObjectAlignment::TopLeft: return {0, 0};
    case ObjectAlignment::Top: return {0.5f, 0};
    case ObjectAlignment::TopRight: return {1, 0};
    case ObjectAlignment::Left: return {0, 0.5f};
    case ObjectAlignment::Center: return {0.5f, 0.5f};
    case ObjectAlignment::Right: return {1, 0.5f};
    case ObjectAlignment::Bottom: return {0.5f, 1};
    case ObjectAlignment::BottomRight: return {1, 1};
    case ObjectAlignment::BottomLeft:
    case ObjectAlignment::Unspecified: break;
  }
  return {0, 1};
}

}  // namespace

std::string LevelObject::property(std::string_view name) const {
  // An override counts even when its text is empty: the test is whether the property exists, not
  // what it holds.
  if (const Property* p = object->properties.find(name)) return p->value;
  return tileProperties ? tileProperties->text(name) : std::string();
}

const Layer* Map::findLayer(std::string_view name) const { return findIn(layers, name, false); }

const Layer* Map::objectLayer(std::string_view name) const { return findIn(layers, name, true); }

void Map::forEachLayer(const std::function<void(const Layer&)>& visit) const { visitAll(layers, visit); }

std::vector<const Layer*> Map::tileLayers() const {
  std::vector<const Layer*> out;
  forEachLayer([&](const Layer& layer) {
    if (layer.kind == LayerKind::Tiles) out.push_back(&layer);
  });
  return out;
}

std::vector<LevelObject> Map::levelObjects(std::string_view layerName) const {
  std::vector<LevelObject> out;
  const Layer* layer = objectLayer(layerName);
  if (!layer) return out;
  out.reserve(layer->objects.size());
  for (const Object& object : layer->objects) out.push_back(levelObject(*layer, object));
  return out;
}

LevelObject Map::levelObject(const Layer& layer, const Object& object) const {
  LevelObject lo;
  lo.object = &object;
  float left = object.x + layer.effective.offsetX;
  float top = object.y + layer.effective.offsetY;
  if (object.isTile()) {
    const TileRef tile = resolve(object.gid);
    const eng::Vec2 anchor = anchorOf(tile.tileset ? tile.tileset->objectAlignment : ObjectAlignment::Unspecified);
    // Moves from the anchor to the top-left corner. A 32x32 tile object at (64,96) with the
    // default anchor (0,1) and no layer offset gets left 64 and top 64; on 32-pixel tiles the
    // rectangle is (2,2,1,1).
    left -= anchor.x * object.width;
    top -= anchor.y * object.height;
    if (tile.info) lo.tileProperties = &tile.info->properties;
  }
  const auto tw = static_cast<float>(tileWidth);
  const auto th = static_cast<float>(tileHeight);
  lo.rect = {left / tw, top / th, object.width / tw, object.height / th};
  return lo;
}

const Tileset* Map::tilesetFor(std::uint32_t rawGid) const {
  const std::uint32_t gid = rawGid & kGidMask;
  if (gid == 0) return nullptr;
  // The tileset with the highest firstGid not above the gid.
  const auto it = std::upper_bound(tilesets.begin(), tilesets.end(), gid,
                                   [](std::uint32_t v, const Tileset& t) { return v < t.firstGid; });
  // The gid lies below the first tileset, or there are no tilesets at all; std::prev would step
  // before the beginning.
  if (it == tilesets.begin()) return nullptr;
  const Tileset& ts = *std::prev(it);
  // With firstgids 1 and 101, gid 100 lands in the first tileset as tile 99. contains then rejects
  // ids the tileset does not have, such as those in a gap before the next one.
  return ts.contains(gid - ts.firstGid) ? &ts : nullptr;
}

TileRef Map::resolve(std::uint32_t rawGid) const {
  TileRef ref;
  const Tileset* ts = tilesetFor(rawGid);
  if (!ts) return ref;
  const Gid g = decodeGid(rawGid);
  ref.tileset = ts;
  ref.gid = g.id;
  ref.tileId = g.id - ts->firstGid;
  ref.info = ts->tile(ref.tileId);
  ref.image = ts->imageOf(ref.tileId);
  ref.source = ts->sourceRect(ref.tileId);
  ref.flipHorizontal = g.flipHorizontal;
  ref.flipVertical = g.flipVertical;
  ref.flipDiagonal = g.flipDiagonal;
  return ref;
}

}  // namespace eng::tmx
