#pragma once
// MovingPlatformHorizontal: goes right from where the map puts it for
// `distance` units and back, forever, at its own speed of 6 to 8 units a
// second.
#include "game/level/MovingPlatformBase.h"

class MovingPlatformHorizontal : public MovingPlatformBase {
 public:
  int distance = 10;
  float initX = 0, maxX = 0;
  float HorizontalVelocity = 0;

 protected:
  void Init() override;
  void StartMovement() override;
  void UpdatePlatform() override;
};
