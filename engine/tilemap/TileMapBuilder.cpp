#include "engine/tilemap/TileMapBuilder.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TileLayerRenderer.h"
#include "engine/tilemap/TilePage.h"

namespace eng::tilemap {
namespace fs = std::filesystem;

std::string resolveDataPath(const std::string& path) {
  std::error_code ec;
  std::string found = path;
  if (!fs::exists(path, ec))
    if (auto full = Assets::resolve(path)) found = *full;
  // Absolute and canonical, like the root the reader confines it to: a
  // relative path against an absolute root would never count as inside.
  const fs::path absolute = fs::weakly_canonical(fs::absolute(found, ec), ec);
  return absolute.empty() ? found : absolute.string();
}

eng::tmx::LoadOptions gameLoadOptions(const std::string& path) {
  eng::tmx::LoadOptions options;
  std::error_code ec;
  const fs::path map = resolveDataPath(path);
  const fs::path data = fs::weakly_canonical(fs::absolute(Assets::dataRoot(), ec), ec);
  const auto rel = map.lexically_relative(data);
  const bool underData = !rel.empty() && *rel.begin() != "..";
  // A map kept elsewhere reads only from its own folder and below, and from
  // the game's data folder (for the game's tilesets).
  options.root = underData ? data.string() : map.parent_path().string();
  if (!underData) options.alsoAllowed.push_back(data.string());
  // A level is a few thousand cells a layer; every cell read becomes a
  // drawn quad, so the game accepts far less than the reader's own limits:
  // a small compressed file cannot make it build a gigabyte of tiles.
  options.limits.maxLayerCells = 1 << 18;
  options.limits.maxMapCells = 1 << 20;
  return options;
}

namespace {

// The pictures a map's tile layers draw from, each as a page of the tiles
// the map uses (see TilePage.h).
struct TextureSet {
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<std::string> paths;
  std::vector<const eng::tmx::Image*> images;
  std::vector<TilePage> pages;

  int indexOf(const eng::tmx::Image& image) const {
    for (std::size_t i = 0; i < paths.size(); ++i)
      if (paths[i] == image.path) return static_cast<int>(i);
    return -1;
  }
  void use(const eng::tmx::TileRef& t) {
    int i = indexOf(*t.image);
    if (i < 0) {
      paths.push_back(t.image->path);
      images.push_back(t.image);
      pages.emplace_back();
      i = static_cast<int>(paths.size() - 1);
    }
    pages[static_cast<std::size_t>(i)].use(t.source);
  }
  void build() {
    for (std::size_t i = 0; i < pages.size(); ++i) textures.push_back(pages[i].build(*images[i]));
  }
};

void cellUv(const eng::tmx::TileRef& t, const TilePage& page, Vec2 uv[4]) {
  const eng::tmx::PixelRect r = page.placed(t.source);
  const float w = static_cast<float>(page.width()), h = static_cast<float>(page.height());
  float u0 = static_cast<float>(r.x) / w, u1 = static_cast<float>(r.x + r.width) / w;
  float v0 = static_cast<float>(r.y + r.height) / h, v1 = static_cast<float>(r.y) / h;
  // bottom-left, bottom-right, top-right, top-left of the tile
  Vec2 c[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  if (t.flipDiagonal) std::swap(c[1], c[3]);  // transpose about the top-left/bottom-right axis
  if (t.flipHorizontal) {
    std::swap(c[0], c[1]);
    std::swap(c[2], c[3]);
  }
  if (t.flipVertical) {
    std::swap(c[0], c[3]);
    std::swap(c[1], c[2]);
  }
  for (int i = 0; i < 4; ++i) uv[i] = c[i];
}

// A collision rectangle (tile pixels, y down) of a tile drawn flipped
// turns with the picture: the diagonal flip first, then the others.
Rect flippedRect(Rect r, const eng::tmx::TileRef& t, float tw, float th) {
  if (t.flipDiagonal) r = {r.y, r.x, r.h, r.w};
  if (t.flipHorizontal) r.x = tw - r.x - r.w;
  if (t.flipVertical) r.y = th - r.y - r.h;
  return r;
}

}  // namespace

bool buildTileLayers(Engine& engine, const eng::tmx::Map& map, GameObject& parent, int sortingOrder, float top,
                     std::string_view colliderTag, std::string& error) {
  // First the tiles every drawn layer uses, so each picture's page holds them all.
  TextureSet textures;
  for (const eng::tmx::Layer* layer : map.tileLayers()) {
    if (!layer->effective.visible) continue;
    for (int x = 0; x < layer->tiles.width; ++x)
      for (int y = 0; y < layer->tiles.height; ++y) {
        const eng::tmx::TileRef t = map.cell(*layer, x, y);
        if (t.empty()) continue;
        if (!t.image || t.image->width <= 0 || t.image->height <= 0) {
          error = map.file + ": layer '" + layer->name + "': a tile's image has no size";
          return false;
        }
        textures.use(t);
      }
  }
  textures.build();
  int order = sortingOrder;
  for (const eng::tmx::Layer* layer : map.tileLayers()) {
    if (!layer->effective.visible) continue;
    GameObject& obj = engine.createObject("TileLayer " + layer->name, &parent);
    const float offX = layer->effective.offsetX / static_cast<float>(map.tileWidth);
    const float offY = layer->effective.offsetY / static_cast<float>(map.tileHeight);
    obj.setPosition({static_cast<float>(layer->tiles.originX) + offX, top - static_cast<float>(layer->tiles.originY) - offY, 0});
    auto& renderer = obj.addComponent<TileLayerRenderer>();
    renderer.sortingOrder = order++;
    renderer.width = layer->tiles.width;
    renderer.height = layer->tiles.height;
    renderer.setColor(Color::white().withAlpha(layer->effective.opacity));
    for (int x = 0; x < layer->tiles.width; ++x) {
      for (int y = 0; y < layer->tiles.height; ++y) {
        const eng::tmx::TileRef t = map.cell(*layer, x, y);
        if (t.empty()) continue;
        TileLayerRenderer::Cell cell;
        cell.column = x;
        cell.row = y;
        cell.texture = textures.indexOf(*t.image);
        cellUv(t, textures.pages[static_cast<std::size_t>(cell.texture)], cell.uv);
        renderer.cells.push_back(cell);
        if (t.info)
          for (const Rect& shape : t.info->collisionRects()) {
            const float tw = static_cast<float>(map.tileWidth), th = static_cast<float>(map.tileHeight);
            const Rect r = flippedRect(shape, t, tw, th);
            GameObject& solid = engine.createObject("TileCollider", &obj);
            solid.setTag(std::string(colliderTag));
            solid.setLocalPosition({static_cast<float>(x), -static_cast<float>(y), 0});
            auto& box = solid.addComponent<BoxCollider2D>();
            box.setSize({r.w / tw, r.h / th});
            box.setOffset({(r.x + r.w / 2) / tw, -(r.y + r.h / 2) / th});
          }
      }
    }
    renderer.textures = textures.textures;
  }
  return true;
}

}  // namespace eng::tilemap
