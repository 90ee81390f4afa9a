#pragma once
// EnemyFireball: leaps from below the view (−1.25 half-heights) up to
// 0.75 half-heights head first and falls back head down, a second each
// way, pausing `delay` seconds at the bottom (a random 0 to 1 s the first time).
#include "engine/core/Behaviour.h"

namespace eng {
class SpriteRenderer;
}
class EnemyControllerBase;

class EnemyFireball : public eng::Behaviour {
 public:
  float delay = 2;
  float initY = 0;
  float moveTo = 0;
  float delayInit = 0;
  eng::SpriteRenderer* render = nullptr;
  bool started = false;

  void moveUp();
  void moveDown();
  void awake() override;
  void update() override;

 private:
  EnemyControllerBase* baseScript = nullptr;
};
