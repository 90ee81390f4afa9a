#pragma once
// EnemyCannonBall: a shot that flies left at 10 units per second, spinning,
// and is removed as soon as it is out of sight.
#include <memory>

#include "engine/core/Behaviour.h"

namespace eng {
class AudioClip;
class SpriteRenderer;
}  // namespace eng

class EnemyCannonBall : public eng::Behaviour {
 public:
  static constexpr float kSpeed = 10;
  static constexpr float kSpinPerFrame = 5;

  std::shared_ptr<const eng::AudioClip> audioClip;
  bool started = false;

  void Disable();
  void awake() override;
  void update() override;

 private:
  eng::SpriteRenderer* render_ = nullptr;
};
