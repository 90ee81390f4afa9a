#pragma once
// EnemyBossBase: turns a boss fight into the end of its level. When the
// boss wakes, the level timer stops and the boss music starts; when it
// dies, the music goes quiet, the level-clear sound plays and a few seconds
// later the level is finished: the first level of the next world of 20 is
// unlocked, or, for the final boss, the game is complete.
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}
class EnemyControllerBase;

class EnemyBossBase : public eng::Behaviour {
 public:
  float dieAnimationSpeed = 0.15f;
  float showFinishSceneWithDelay = 3.0f;
  bool isFinalBoss = false;
  EnemyControllerBase* baseScript = nullptr;
  eng::AudioSource* audioSource = nullptr;
  /// The ending has begun (the boss is dead).
  bool started = false;
  bool levelClearShowed = false;
  /// The fight has begun: timer stopped, boss music on.
  bool TimerStop = false;

  void BossKilled() { showLevelClear(); }
  void showLevelClear();
  /// The level whose first level the boss of `level` unlocks: the next world's first.
  static int UnlockedByBossOf(int level) { return (level - 1) / 20 * 20 + 21; }

  void awake() override;
  void update() override;
};
