#pragma once
// EnemyStone: a dropped stone falling straight down at 15 units per second.
#include "engine/core/Behaviour.h"

class EnemyStone : public eng::Behaviour {
 public:
  static constexpr float kFallSpeed = 15;
  void awake() override;
};
