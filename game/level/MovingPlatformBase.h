#pragma once
// MovingPlatformBase: what every moving platform shares. A platform waits
// until the camera comes near, then starts its kind's motion and keeps
// moving for the rest of the level; its body is kinematic and moves by its
// velocity. A player standing still on it rides along sideways; a walking
// player moves on its own. When it turns from rising to falling under a
// standing player, the player goes down with it instead of floating.
//
// Each kind writes Init (set-up at creation), StartMovement (the first
// velocity) and UpdatePlatform (its motion rule, every physics step).
// The platform's own box takes the player's feet contacts.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Rigidbody2D;
}

class MovingPlatformBase : public eng::Behaviour {
 public:
  /// Share of the visible width within which a waiting platform starts.
  static constexpr float kStartRange = 0.75f;

  bool collidesWithPlayer = false;
  eng::Handle<eng::Rigidbody2D> playerRigid;
  eng::Handle<eng::GameObject> player;
  eng::Rigidbody2D* rigid = nullptr;
  bool goUp = true;
  bool goRight = true;
  float lastXPos = 0;
  bool started = false;

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerStay(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;

  void ChangeVerticalVelocity();
  void ChangeHorizontalVelocity();
  void setPlayerVelocity(eng::Vec2 vel);

 protected:
  virtual void UpdatePlatform() {}
  virtual void Init() {}
  virtual void StartMovement() {}
  /// The platform's velocity (zero without a body).
  eng::Vec2 Velocity() const;
  void SetVelocity(eng::Vec2 v);
};
