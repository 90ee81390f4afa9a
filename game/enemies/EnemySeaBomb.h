#pragma once
// EnemySeaBomb: a mine bobbing up by moveDistance and back, a second each
// way; killed, it stops and explodes once.
#include "engine/core/Behaviour.h"

namespace eng {
class SpriteRenderer;
}
class EnemyControllerBase;

class EnemySeaBomb : public eng::Behaviour {
 public:
  float delay = 3;  ///< kept for templates; the bob always takes 1 s each way
  float moveDistance = 1;
  float initY = 0;
  float moveTo = 0;
  eng::SpriteRenderer* render = nullptr;
  bool started = false;
  bool stoped = false;  ///< the explosion has been played (the name is spelled so)
  float delayInit = 0;

  void moveUp();
  void moveDown();
  void awake() override;
  void update() override;

 private:
  EnemyControllerBase* baseScript = nullptr;
};
