#pragma once
// EnemyGhost: a boss's projectile. It sinks until it is level with the
// player (and the player is not falling), waits half a second and dashes
// 62 units to the left in 4 s, then is gone. Killed before its dash, it
// stays where it stopped.
#include "engine/core/Behaviour.h"

class EnemyControllerBase;

class EnemyGhost : public eng::Behaviour {
 public:
  static constexpr float kSinkPerFrame = 0.32f;
  static constexpr float kDashDistance = 62;
  static constexpr float kDashSeconds = 4;
  /// Seconds between stopping level with the player and the dash.
  static constexpr float kDashDelay = 0.5f;

  float startWhenDistance = 400;
  bool started = false;
  bool startedAttack = false;

  void DisableEnemy();
  void awake() override;
  void update() override;

 private:
  eng::Sequence startAttack();
  EnemyControllerBase* baseScript = nullptr;
};
