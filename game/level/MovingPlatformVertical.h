#pragma once
// MovingPlatformVertical: rises from where the map puts it to the height 7
// shared by every vertical platform, and back, forever, at its own speed of
// 6 to 8 units a second.
#include "game/level/MovingPlatformBase.h"

class MovingPlatformVertical : public MovingPlatformBase {
 public:
  static constexpr float kTop = 7;
  float VerticalVelocity = 0;
  float initY = 0;

 protected:
  void Init() override;
  void StartMovement() override;
  void UpdatePlatform() override;
};
