#pragma once
// Platform_Gravity: a platform that drops a moment after the player steps
// on it, and is removed once it has fallen out of the level.
#include "engine/core/Behaviour.h"

class Platform_Gravity : public eng::Behaviour {
 public:
  static constexpr float kDropDelay = 0.05f;

  void onTriggerEnter(eng::Collider2D& other) override;
  void update() override;
  void setDynamicBody();
};
