#pragma once
// Geometry of partly filled images: a horizontal bar and a 360-degree
// sweep (a clock face). Both work in fractions of the rectangle, so the
// sprite's texture follows the shape.
#include "engine/core/Math.h"

namespace eng {

struct Sprite;
struct SpriteMesh;

/// The part [0, amount] of the width (from the right edge when fromRight).
void buildHorizontalFill(SpriteMesh& mesh, const Sprite* sprite, const Rect& r, float amount, bool fromRight);

enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };
/// The sweep of `amount` turns from the origin edge's middle, round the centre.
void buildRadialFill(SpriteMesh& mesh, const Sprite* sprite, const Rect& r, float amount, RadialOrigin origin,
                     bool clockwise);

}  // namespace eng
