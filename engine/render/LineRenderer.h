#pragma once
// LineRenderer: a straight line of solid colour between two points.
// Points are in world space, or in the object's space when
// useWorldSpace is off.
#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace eng {

class LineRenderer : public Component, public Colorable, public Drawable {
 public:
  Vec3 start, end;
  float width = 0.1f;  ///< world units
  bool useWorldSpace = true;

  void setPositions(Vec3 a, Vec3 b) { start = a; end = b; }
  Color color() const override { return color_; }
  void setColor(Color c) override { color_ = c; }

  void draw(RenderBatch& batch, const CameraView& view) override;

 protected:
  void onLiveChanged(bool live) override;

 private:
  Color color_ = Color::white();
};

}  // namespace eng
