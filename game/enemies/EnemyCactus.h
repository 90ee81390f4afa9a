#pragma once
// EnemyCactus: hides in its pipe and rises out of it, unless the player
// stands within 3 units; it stays up for a while and sinks back.
// The cycle: wait 3 s, rise 1.5 s (only with the player away), stay 3 s,
// sink 1.5 s, and again.
#include "engine/core/Behaviour.h"

class EnemyControllerBase;

class EnemyCactus : public eng::Behaviour {
 public:
  static constexpr float kKeepDownDistance = 3;

  float moveYDistance = 5;
  float moveTime = 1.5f;
  float moveDelay = 3;
  float initY = 0;
  float moveToY = 0;
  bool firstStart = false;

  void startMovement();
  void moveBack();
  void awake() override;
  void update() override;

 private:
  eng::Sequence moveUp();
  EnemyControllerBase* baseScript = nullptr;
};
