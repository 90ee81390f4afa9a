#pragma once
// Drawable: something the Renderer draws in the world (sprites, lines,
// particles). Drawables are drawn by sorting layer, then order in layer,
// then creation; they register with the Renderer while they are live.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class RenderBatch;
struct CameraView;

class Drawable {
 public:
  virtual ~Drawable() = default;

  int sortingLayer = 0;  ///< lower layers are drawn first
  int sortingOrder = 0;  ///< order within the layer
  /// Asked each frame for the screen rectangles it paints with opaque
  /// pixels (a background's solid ground, a row of solid tiles): what is
  /// drawn before it there is left out.
  bool occludes = false;

  /// Appends this frame's geometry; culls itself against the view.
  virtual void draw(RenderBatch& batch, const CameraView& view) = 0;
  /// Appends this frame's opaque screen rectangles (whole pixels), each
  /// exactly where draw() will put opaque pixels.
  virtual void coverRects(const CameraView& view, std::vector<Rect>& out) {
    (void)view;
    (void)out;
  }

  std::uint64_t creationIndex() const { return creationIndex_; }

 protected:
  Drawable();

 private:
  friend class Renderer;
  std::uint64_t creationIndex_;
  bool registered_ = false;     ///< in the renderer's list
  std::size_t rendererIndex_ = 0;  ///< place in that list
};

}  // namespace eng
