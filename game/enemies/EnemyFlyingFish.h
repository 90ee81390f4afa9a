#pragma once
// EnemyFlyingFish: waits below; when the player comes within 4 units
// horizontally it leaps up to 0.75 half-heights, stays 3 s and falls back,
// then re-arms 2 s after landing.
#include "engine/core/Behaviour.h"

namespace eng {
class SpriteRenderer;
}
class EnemyControllerBase;

class EnemyFlyingFish : public eng::Behaviour {
 public:
  static constexpr float kAttackDistance = 4;
  static constexpr float kRearmSeconds = 2;

  float delayGoDown = 3;
  float moveSpeedUp = 2;    ///< seconds per unit of height, rising
  float moveSpeedDown = 1;  ///< seconds per unit of height, falling
  float initY = 0;
  float moveTo = 0;
  bool canAttack = true;
  bool started = false;
  eng::SpriteRenderer* render = nullptr;

  void moveUp();
  void moveDown();
  void reset();
  void enableAttack() { canAttack = true; }
  void awake() override;
  void update() override;

 private:
  EnemyControllerBase* baseScript = nullptr;
};
