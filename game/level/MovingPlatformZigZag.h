#pragma once
// MovingPlatformZigZag: climbs in four diagonal legs between two columns
// `distance` apart, centred on where the map puts it, then comes back
// down the same way, forever, at 6 units a second on both axes.
#include "game/level/MovingPlatformBase.h"

class MovingPlatformZigZag : public MovingPlatformBase {
 public:
  static constexpr float kSpeed = 6;
  float distance = 4.0f;
  float initX = 0, initY = 0;
  int direction = 0;

 protected:
  void Init() override;
  void StartMovement() override;
  void UpdatePlatform() override;
};
