#pragma once
// BoxCollider2D: a rectangle, `size` wide and high in its object's local
// space, centred at `offset`.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  Vec2 boxSize() const override { return size; }
};

}  // namespace eng
