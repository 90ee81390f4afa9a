#pragma once
// SpriteRenderer: draws a sprite at its object's transform.
//
// The drawn size is the sprite's size in units (pixels / pixels per unit)
// times the object's lossy scale, placed by the sprite's pivot and turned
// by the object's rotation; the half turn about y that makes an object
// face left mirrors it. Sliced mode draws a nine-slice sprite at `size`
// units instead. Parts mode draws a large picture as its PictureParts:
// its clear cells left out, flat cells as plain colour, opaque cells
// without blending (with `clearBehind`, flat parts of the camera's
// background colour are left to the clear as well). The colour multiplies
// the sprite's pixels.
#include "engine/render/WorldRenderer.h"

namespace eng {

struct Sprite;

class SpriteRenderer : public WorldRenderer {
 public:
  enum class DrawMode { Simple, Sliced, Parts };

  SpriteRenderer() = default;
  explicit SpriteRenderer(const Sprite* s) : sprite(s) {}

  const Sprite* sprite = nullptr;
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};  ///< units, Sliced mode only
  /// Parts mode: nothing is drawn behind this sprite, so what has the
  /// camera's background colour is already on the screen.
  bool clearBehind = false;

  /// Size in world units before rotation (sprite size or `size`, times lossy scale).
  Vec2 drawSize() const;
  /// World-space box around the drawn sprite.
  Rect bounds() const;
  /// Live, with a sprite, and inside the main camera's view.
  bool isVisible() const;

  void draw(RenderBatch& batch, const CameraView& view) override;
  /// Parts mode: the larger flat and opaque parts, when drawn opaque.
  void coverRects(const CameraView& view, std::vector<Rect>& out) override;

 private:
  /// The four world corners (bottom-left, bottom-right, top-right, top-left of the sprite).
  void corners(Vec2 out[4]) const;
  Rect localRect() const;
  /// Parts mode; false when the picture's pixels could not be read.
  bool drawParts(RenderBatch& batch, const CameraView& view, const Rect& r);
  /// A part's corners in local units (bottom-left, bottom-right, top-right,
  /// top-left of the texture) and their texture coordinates.
  void partCorners(const struct PicturePart& part, const Rect& r, Vec2 pos[4], Vec2 uv[4]) const;
};

}  // namespace eng
