#pragma once
// TileLayerRenderer: draws one tile layer of a map as a batch of quads,
// only the columns the camera sees. The layer's top-left tile sits at the
// object's position; one tile is one world unit, rows grow downward. Runs
// of tiles whose pixels are all opaque hide what is drawn behind them.
#include <memory>
#include <vector>

#include "engine/render/SpriteMesh.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

class Texture;

class TileLayerRenderer : public WorldRenderer {
 public:
  struct Cell {
    int column = 0, row = 0;
    int texture = 0;     ///< index into textures
    Vec2 uv[4];          ///< bottom-left, bottom-right, top-right, top-left
  };

  int width = 0, height = 0;  ///< in tiles
  std::vector<std::shared_ptr<Texture>> textures;
  /// Sorted by column, so the visible range is found by search.
  std::vector<Cell> cells;

  TileLayerRenderer() { occludes = true; }

  void draw(RenderBatch& batch, const CameraView& view) override;
  /// Each visible row's runs of opaque tiles.
  void coverRects(const CameraView& view, std::vector<Rect>& out) override;

 private:
  /// Which cells show only opaque pixels, worked out from the tilesets once.
  void findOpaqueCells();
  SpriteMesh mesh_;
  std::vector<bool> opaqueCells_;
  std::vector<std::vector<int>> rows_;
  std::size_t opaqueFor_ = static_cast<std::size_t>(-1);  ///< cell count it was worked out for
};

}  // namespace eng
