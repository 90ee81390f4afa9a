#pragma once
// EnemyBoss6: the swooping boss. It waits 4 s, swoops 700 px to the left
// and 350 px deep along a curve in 2 s, waits 4 s and swoops back, facing
// where it goes.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {
class AudioClip;
}
class EnemyControllerBase;

class EnemyBoss6 : public eng::Behaviour {
 public:
  static constexpr float kWait = 4;
  static constexpr float kSwoopSeconds = 2;

  bool started = false;
  EnemyControllerBase* baseScript = nullptr;
  std::array<eng::Vec3, 9> path1{}, path2{};
  std::shared_ptr<const eng::AudioClip> clip;

  void moveLeft();
  void moveRight();
  void PlaySound();
  static float pixelsToUnit(float pixels) { return pixels / 32; }
  void awake() override;
  void update() override;

 private:
  void Swoop(const std::array<eng::Vec3, 9>& path, bool thenRight);
};
