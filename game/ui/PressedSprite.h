#pragma once
// PressedSprite: shows a button's pressed picture while a finger holds it
// and its normal picture otherwise, and lowers its caption with the
// button's face, so a press visibly sinks the button.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
struct Sprite;
}

class PressedSprite : public eng::Behaviour {
 public:
  const eng::Sprite* normal = nullptr;
  const eng::Sprite* pressed = nullptr;
  /// The caption (a child with a layout rectangle) and how far it sinks, canvas units.
  eng::Handle<eng::GameObject> caption;
  float sink = 5;

  void update() override;

 private:
  bool down_ = false;
};
