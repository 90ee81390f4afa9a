#pragma once
// BulletController: the player's bouncing fireball.
//
// Leaves the player at 25 units per second in the facing direction, falls
// with extra pull, hops on everything solid it touches and bursts when it
// is slowed (a wall) or spent by an enemy. It is destroyed when its burst
// is over or once it is half a camera width away from the camera.
//
// The object carries the tag "Bullet", a dynamic Rigidbody2D, a solid
// BoxCollider2D, a sprite (child) and a ParticleBurst for the burst.
#include "engine/core/Behaviour.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
class ParticleBurst;
}  // namespace eng

class BulletController : public eng::Behaviour {
 public:
  static constexpr float kSpeed = 25;
  /// Taken off the vertical speed every physics step while falling.
  static constexpr float kFallPull = 1.5f;
  /// Vertical speed of the hop on touching something solid.
  static constexpr float kHopSpeed = 8;

  bool isActive = false;
  eng::Rigidbody2D* rigid = nullptr;
  eng::SpriteRenderer* render = nullptr;
  eng::ParticleBurst* explodeParticle = nullptr;
  float velocity = kSpeed;
  float initVelocity = 0;
  bool particleStarted = false;

  /// Spends the bullet: invisible, still, bursting; enemies ignore it from now on.
  void Disable();
  void DestroyObject();

  void awake() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision2D& collision) override;
};
