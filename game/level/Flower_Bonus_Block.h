#pragma once
// Flower_Bonus_Block: the power flower rises out of its block and stays
// on it until the player takes it.
#include "engine/core/Behaviour.h"

class Flower_Bonus_Block : public eng::Behaviour {
 public:
  static constexpr float kRise = 2.0f;
  static constexpr float kRiseSeconds = 1.0f;
  void awake() override;
};
