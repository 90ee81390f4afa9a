#pragma once
// EnemyFrog: sits on the ground playing its idle frames and hops towards
// where it faces every 3 s, showing its jump frames; it stops on landing.
// Landings come from the feet trigger (EnemyFrogTrigger).
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
struct Sprite;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class EnemyControllerBase;

class EnemyFrog : public eng::Behaviour {
 public:
  static constexpr float kHopEvery = 3;
  static constexpr float kJumpFrameSeconds = 0.2f;

  float xVel = 10;
  float yVel = 10;
  std::vector<const eng::Sprite*> jumpSprites;
  eng::Rigidbody2D* rigid = nullptr;
  eng::SpriteRenderer* render = nullptr;
  EnemyControllerBase* baseScript = nullptr;
  bool started = false;

  void Jump();
  void TriggerEnter2D(eng::Collider2D& other);

  void awake() override;
  void update() override;

 private:
  eng::Sequence jumpAnimation();
};
