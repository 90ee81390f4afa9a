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
// background colour are left to the clear as well). Every part's edges
// sit on whole pixels and sample the texture exactly where the whole
// picture's quad would, so the parts show the whole picture's pixels. The
// colour multiplies the sprite's pixels.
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
  /// Parts mode: the picture is cut in cells of this many pixels. Every
  /// part costs a software rasteriser a set-up of its own and the pixels
  /// along its edges twice; 16-pixel cells make a background far fewer
  /// parts than 8-pixel ones, for a little more blended around its
  /// see-through edges.
  int partCell = 16;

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
  /// Where a picture drawn in parts lands: the screen pixels of its local
  /// corners (r.x, r.y) and (r.x + r.w, r.y + r.h), rounded as the whole
  /// picture's quad would be. They fix the one mapping from screen pixels
  /// to texels that every part follows.
  struct PartsFrame {
    Vec2 a, b;
  };
  PartsFrame partsFrame(const CameraView& view, const Rect& r) const;
  /// A part's corners on the screen, on whole pixels (bottom-left,
  /// bottom-right, top-right, top-left of the texture), and the texture
  /// coordinates the whole picture has there.
  void partOnScreen(const struct PicturePart& part, const PartsFrame& frame, Vec2 pos[4], Vec2 uv[4]) const;
};

}  // namespace eng
