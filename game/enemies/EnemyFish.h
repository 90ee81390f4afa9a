#pragma once
// EnemyFish: a swimmer that moves as a walker; it is removed once it swims
// to within 4 units of where the bonus area begins.
#include "engine/core/Behaviour.h"

class EnemyControllerBase;

class EnemyFish : public eng::Behaviour {
 public:
  EnemyControllerBase* baseScript = nullptr;
  void awake() override;
  void update() override;
};
