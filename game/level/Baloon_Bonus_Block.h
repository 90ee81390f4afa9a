#pragma once
// Baloon_Bonus_Block: the balloon that carries the player up to the clouds
// room. It floats down from high above its block to 6 units over it; only
// then can it be taken (its collider comes on).
#include "engine/core/Behaviour.h"

namespace eng {
class BoxCollider2D;
}

class Baloon_Bonus_Block : public eng::Behaviour {
 public:
  static constexpr float kAboveBlock = 6.0f;
  static constexpr float kDescentSeconds = 2.0f;

  eng::BoxCollider2D* collider = nullptr;

  using eng::Behaviour::start;
  void awake() override;
  /// Starts the descent to 6 above a block at height `y`.
  void start(float y);
  void activateBaloon();
};
