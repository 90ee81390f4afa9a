#pragma once
// PressedSprite: shows a button's pressed picture while a finger holds it
// and its normal picture otherwise, so a press visibly sinks the button.
#include "engine/core/Behaviour.h"

namespace eng {
struct Sprite;
}

class PressedSprite : public eng::Behaviour {
 public:
  const eng::Sprite* normal = nullptr;
  const eng::Sprite* pressed = nullptr;

  void update() override;
};
