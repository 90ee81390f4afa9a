#pragma once
// BoxCollider2D: a rectangle, size() wide and high in its object's local
// space, centred at offset().
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    changed();
  }

 protected:
  Vec2 boxSize() const override { return size_; }

 private:
  Vec2 size_{1, 1};
};

}  // namespace eng
