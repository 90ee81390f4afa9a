#pragma once
// EnemyBoss2: the jumping boss. It crouches (0.5 s), leaps towards where
// it faces, lands and walks on until the next crouch: the first 1.5 s
// after it wakes, then every 4.5 s. Landings come from its feet trigger
// (EnemyBossTrigger).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
struct Sprite;
class AudioClip;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class EnemyControllerBase;

class EnemyBoss2 : public eng::Behaviour {
 public:
  static constexpr float kFirstJump = 1.5f;
  static constexpr float kJumpEvery = 4.5f;
  static constexpr float kCrouchSeconds = 0.5f;

  float xVel = 10;
  float yVel = 10;
  std::vector<const eng::Sprite*> jumpSprites;
  eng::Rigidbody2D* rigid = nullptr;
  eng::SpriteRenderer* render = nullptr;
  EnemyControllerBase* baseScript = nullptr;
  bool started = false;
  bool firstGround = false;
  std::shared_ptr<const eng::AudioClip> jumpClip, fightClip, groundClip;

  void Jump();
  void AddVelocity();
  void TriggerEnter2D(eng::Collider2D& other);
  void awake() override;
  void update() override;
};
