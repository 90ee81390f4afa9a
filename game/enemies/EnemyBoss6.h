#pragma once
// EnemyBoss6: the swooping boss. From where it is when the fight begins it
// waits 4 s, swoops 700 px to the left
// and 350 px deep along a curve in 2 s, waits 4 s and swoops back, facing
// where it goes. Its flight is the same every time, so where it will be a
// moment from now can be told (positionIn).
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
  /// Where the boss will be `seconds` from now on its beat of waits and
  /// swoops; where it is now before the fight begins or once it is beaten.
  eng::Vec3 positionIn(float seconds) const;
  static float pixelsToUnit(float pixels) { return pixels / 32; }
  void awake() override;
  void update() override;

 private:
  void planSwoops();
  void Swoop(const std::array<eng::Vec3, 9>& path, bool thenRight);
  double legStart_ = -1;  // game time the current wait-and-swoop began
  bool legLeft_ = true;   // the current swoop goes to the left
};
