#pragma once
// TileLayerRenderer: draws one tile layer of a map as a batch of quads,
// only the columns the camera sees. The layer's top-left tile sits at the
// object's position; one tile is one world unit, rows grow downward.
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

  void draw(RenderBatch& batch, const CameraView& view) override;

 private:
  SpriteMesh mesh_;
};

}  // namespace eng
