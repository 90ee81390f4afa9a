#pragma once
// EnemyBee: bobs up by moveDistance and back, `delay` seconds each way,
// from the moment it wakes; a dead bee stops.
#include "engine/core/Behaviour.h"

class EnemyControllerBase;

class EnemyBee : public eng::Behaviour {
 public:
  float delay = 3;
  float moveDistance = 1;
  float initY = 0;
  float moveTo = 0;
  bool started = false;

  void moveUp();
  void moveDown();
  void awake() override;
  void update() override;

 private:
  EnemyControllerBase* baseScript = nullptr;
};
