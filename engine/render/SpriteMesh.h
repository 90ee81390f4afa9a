#pragma once
// SpriteMesh: the triangles that draw a sprite into a rectangle, in a
// local 2D space with y up. World sprites and interface images build
// their geometry here and map the points to the screen themselves.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Sprite;

struct MeshVertex {
  Vec2 position;
  Vec2 uv;
};

struct SpriteMesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  void clear() { vertices.clear(); indices.clear(); }
  /// One quad; `uv` corners follow the same order as `corners`.
  void addQuad(const Vec2 corners[4], const Vec2 uv[4]);
  /// The point of `r` at fractions (fx, fy) from its bottom-left, with the
  /// sprite's texture coordinate there (flips mirror the texture).
  MeshVertex at(const Rect& r, const Sprite* s, float fx, float fy, bool flipX, bool flipY) const;
};

/// The whole sprite stretched over `r` (y up: r.x, r.y is the bottom-left).
/// A null sprite gives an untextured quad.
void buildSimple(SpriteMesh& mesh, const Sprite* sprite, const Rect& r, bool flipX = false, bool flipY = false);
/// Nine-slice: corners keep their size (`unitsPerPixel` local units per
/// sprite pixel), edges stretch one way, the centre both. Borders shrink
/// in proportion when the rectangle is smaller than them.
void buildSliced(SpriteMesh& mesh, const Sprite& sprite, const Rect& r, float unitsPerPixel, bool flipX = false,
                 bool flipY = false);

}  // namespace eng
