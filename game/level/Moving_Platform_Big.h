#pragma once
// Moving_Platform_Big: one seat of the wheel. It travels clockwise round an
// octagon of radius `distance` about the hub at a steady speed, snapping to
// each corner as it passes it; a player standing on it is given the seat's
// new vertical speed at the corners where the seat starts going down
// faster, so they stay on it.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/level/MovingPlatformBase.h"

class Moving_Platform_Big : public MovingPlatformBase {
 public:
  eng::Handle<eng::GameObject> parent;
  float y_init = 0, x_init = 0;
  float distance = 6.25f;
  float velocity = 7.0f;
  int index = 0;
  int direction = 0;
  bool sta = false;
  std::array<float, 4> velX{}, velY{};

  void StartRotation();

 protected:
  void Init() override;
  void UpdatePlatform() override;
};
