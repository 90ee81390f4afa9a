#pragma once
// RewardSweep: the reward pop-up pointer's sweep — it travels to and fro
// over the row of slots while enabled, and stands where it is when
// disabled. It moves the object's anchored x between `minX` and `maxX`.
#include "engine/core/Behaviour.h"

class RewardSweep : public eng::Behaviour {
 public:
  float minX = -280, maxX = 280;
  /// Canvas units per second.
  float speed = 700;

  void update() override;

 private:
  float direction_ = 1;
};
