#pragma once
// LineRenderer: a straight line of solid colour between two points.
// Points are in world space, or in the object's space when
// useWorldSpace is off.
#include "engine/render/WorldRenderer.h"

namespace eng {

class LineRenderer : public WorldRenderer {
 public:
  Vec3 start, end;
  float width = 0.1f;  ///< world units
  bool useWorldSpace = true;

  void setPositions(Vec3 a, Vec3 b) { start = a; end = b; }

  void draw(RenderBatch& batch, const CameraView& view) override;
};

}  // namespace eng
