#pragma once
// EnemyBird: a flier that walks like any enemy but keeps to a patrol
// stretch running left from where it was placed, turning at either end.
#include "engine/core/Behaviour.h"

class EnemyControllerBase;

class EnemyBird : public eng::Behaviour {
 public:
  int changeDirectionAfterDistance = 5;
  float initX = 0;

  void awake() override;
  void fixedUpdate() override;

 private:
  EnemyControllerBase* baseScript = nullptr;
};
