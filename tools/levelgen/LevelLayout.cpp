/*
 * Turns a parsed sketch into a Level: Layout::run fixes the order of the layers, then fills in
 * tiles, ground boxes, single objects and areas. Pictures and objects come from the same legend
 * entries, each step picking the item kinds it handles. A problem in an entry is thrown as a
 * Failure, and layoutLevel turns it into the result's error text, leaving the level unset.
 */
#include "tools/levelgen/LevelLayout.h"

#include "engine/core/Log.h"
#include "tools/levelgen/CellRects.h"
#include "tools/levelgen/GroundTiles.h"

#include <algorithm>

namespace levelgen {
namespace {

struct Failure {
  std::string message;
};

bool has(const LegendEntry* e, ItemKind kind) {
  return e && std::any_of(e->items.begin(), e->items.end(), [&](const Item& i) { return i.kind == kind; });
}

// A null entry, which an empty cell gives, has no items and so is not solid.
bool isSolid(const LegendEntry* e) { return has(e, ItemKind::Solid) || has(e, ItemKind::Ground); }

class Layout {
 public:
  Layout(const Sketch& sketch, const TileNames& tiles) : s_(sketch), tiles_(tiles) {}

  Level run() {
    level_.width = s_.width();
    level_.height = s_.height;
    level_.encoding = s_.encoding;
    level_.tilesetRef = s_.tilesetRef;
    layerFor("physics");
    // Layers are created before anything is placed, so their order follows the legend's lines and
    // not where symbols first occur in the grid. A layer whose symbol is never drawn still exists,
    // empty.
    for (const LegendEntry* e : entriesInOrder())
      for (const Item& i : e->items)
        if (i.kind == ItemKind::Object || i.kind == ItemKind::Area) layerFor(i.name);
    placeTiles();
    for (const CellRect& r : cellRects(level_.width, level_.height, [&](int x, int y) { return isSolid(s_.at(x, y)); }))
      layerFor("physics").objects.push_back({"", float(r.x), float(r.y), float(r.w), float(r.h), {}});
    placeObjects();
    placeAreas();
    return std::move(level_);
  }

 private:
  // The legend map is ordered by character; sorting by line brings back the order in which the
  // entries were written.
  std::vector<const LegendEntry*> entriesInOrder() const {
    std::vector<const LegendEntry*> out;
    for (const auto& [symbol, e] : s_.legend) out.push_back(&e);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->line < b->line; });
    return out;
  }

  // Adding a layer may move the others in memory, so use the returned reference before the next
  // call that could add one.
  ObjectLayer& layerFor(const std::string& name) {
    for (ObjectLayer& l : level_.layers)
      if (l.name == name) return l;
    level_.layers.push_back({name, {}});
    return level_.layers.back();
  }

  std::uint32_t gidOf(const std::string& name, const LegendEntry& e) const {
    const std::optional<std::uint32_t> id = tiles_.find(name);
    if (!id) throw Failure{eng::cat("line ", e.line, ": tile '", name, "' is not in the tileset")};
    return *id + 1;
  }

  // Empty when the entry only places objects or areas; placeTiles then leaves the cell's gid at 0.
  std::string pictureOf(const LegendEntry& e, int x, int y) const {
    std::string picture;
    for (const Item& i : e.items) {
      if (i.kind == ItemKind::Object || i.kind == ItemKind::Area) continue;
      if (!picture.empty()) throw Failure{eng::cat("line ", e.line, ": '", e.symbol, "' has more than one picture")};
      if (i.kind == ItemKind::Ground) {
        // Only a Ground neighbour closes a side: next to a Solid cell the edge is still drawn,
        // though both can share one physics box.
        auto open = [&](int nx, int ny) {
          if (nx < 0 || ny < 0 || nx >= level_.width || ny >= level_.height) return false;
          return !has(s_.at(nx, ny), ItemKind::Ground);
        };
        picture = groundTileName(i.name, {open(x, y - 1), open(x, y + 1), open(x - 1, y), open(x + 1, y)});
      } else {
        picture = i.name;
      }
    }
    return picture;
  }

  void placeTiles() {
    level_.gids.assign(static_cast<std::size_t>(level_.width) * static_cast<std::size_t>(level_.height), 0);
    for (int y = 0; y < level_.height; ++y)
      for (int x = 0; x < level_.width; ++x)
        if (const LegendEntry* e = s_.at(x, y)) {
          const std::string picture = pictureOf(*e, x, y);
          if (!picture.empty())
            level_.gids[static_cast<std::size_t>(y) * static_cast<std::size_t>(level_.width) +
                        static_cast<std::size_t>(x)] = gidOf(picture, *e);
        }
  }

  // Column by column, so every layer lists its objects from left to right.
  void placeObjects() {
    for (int x = 0; x < level_.width; ++x)
      for (int y = 0; y < level_.height; ++y)
        if (const LegendEntry* e = s_.at(x, y))
          for (const Item& i : e->items)
            if (i.kind == ItemKind::Object)
              layerFor(i.name).objects.push_back({i.objectName, x + i.dx, y + i.dy, i.w, i.h, i.properties});
  }

  void placeAreas() {
    for (const LegendEntry* e : entriesInOrder())
      for (const Item& i : e->items) {
        // An area's size comes from its cells and not from w and h, while dx and dy shift the
        // whole box: 3 by 2 cells at x 4, y 2 with dx=0.5 give 4.5, 2, 3, 2.
        if (i.kind != ItemKind::Area) continue;
        const char symbol = e->symbol;
        // Compares characters, not entries' contents, so two symbols that place the same area
        // never merge into one box.
        const auto rects = cellRects(level_.width, level_.height, [&](int x, int y) {
          return s_.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == symbol;
        });
        for (const CellRect& r : rects)
          layerFor(i.name).objects.push_back(
              {i.objectName, r.x + i.dx, r.y + i.dy, float(r.w), float(r.h), i.properties});
      }
  }

  const Sketch& s_;
  const TileNames& tiles_;
  Level level_;
};

}  // namespace

const ObjectLayer* Level::layer(const std::string& name) const {
  for (const ObjectLayer& l : layers)
    if (l.name == name) return &l;
  return nullptr;
}

LevelResult layoutLevel(const Sketch& sketch, const TileNames& tiles) {
  LevelResult result;
  try {
    result.level = Layout(sketch, tiles).run();
  } catch (const Failure& f) {
    result.error = f.message;
  }
  return result;
}

}  // namespace levelgen
