#pragma once
// Anything with a colour and opacity that tweens can fade or tint:
// sprite renderers, interface images and text labels implement it.
#include "engine/core/Math.h"

namespace eng {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color color() const = 0;
  virtual void setColor(Color c) = 0;
};

}  // namespace eng
