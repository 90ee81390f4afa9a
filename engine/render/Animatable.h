#pragma once
// Animatable: lets a component take the position a StateAnimator plays,
// instead of the object's local position (an interface rectangle moves
// its anchored position).
#include "engine/core/Math.h"

namespace eng {

class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual Vec3 animatedPosition() const = 0;
  virtual void setAnimatedPosition(Vec3 p) = 0;
};

}  // namespace eng
