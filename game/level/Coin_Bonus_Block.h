#pragma once
// Coin_Bonus_Block: the coin a block pays out. It counts the moment it
// appears (50 points, 1 coin), jumps up out of the block and back, and is
// gone after 0.6 s; nobody collects it.
#include "engine/core/Behaviour.h"

class Coin_Bonus_Block : public eng::Behaviour {
 public:
  static constexpr float kRaise = 2.0f;
  static constexpr float kJump = 2.8f;
  static constexpr float kLegSeconds = 0.3f;
  static constexpr int kScore = 50;

  void awake() override;
  void Destroy();
};
