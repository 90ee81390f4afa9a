#pragma once
// Drawable: something the Renderer draws in the world (sprites, lines,
// particles). Drawables are drawn by sorting layer, then order in layer,
// then creation; they register with the Renderer while they are live.
#include <cstddef>
#include <cstdint>

namespace eng {

class RenderBatch;
struct CameraView;

class Drawable {
 public:
  virtual ~Drawable() = default;

  int sortingLayer = 0;  ///< lower layers are drawn first
  int sortingOrder = 0;  ///< order within the layer

  /// Appends this frame's geometry; culls itself against the view.
  virtual void draw(RenderBatch& batch, const CameraView& view) = 0;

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
