#pragma once
// EnemyFallingBlock: a heavy block hanging in the air; it drops when the
// player comes within reach horizontally and, once down, is ground like
// any other ("Physics"), harmless from then on.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
struct Sprite;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class EnemyControllerBase;

class EnemyFallingBlock : public eng::Behaviour {
 public:
  static constexpr float kDropImpulse = -20;

  float activateOnDistance = 4;
  /// The block's contact trigger, removed when it lands.
  eng::Handle<eng::GameObject> trigger;
  const eng::Sprite* fallDownSprite = nullptr;
  /// The landed look: whatever the block shows when it is created (the name is spelled so).
  const eng::Sprite* feltDownSprite = nullptr;
  eng::Rigidbody2D* rigid = nullptr;
  eng::SpriteRenderer* render = nullptr;
  EnemyControllerBase* baseScript = nullptr;
  bool started = false;

  void awake() override;
  void update() override;
  void onCollisionEnter(const eng::Collision2D& collision) override;
};
