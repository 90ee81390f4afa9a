#pragma once
// MovingPlatformVerticalMultiSub: one platform of a descending column.
// It starts at its place in the column (`index` 0 at the top, height 14)
// and, once it has dropped out of the level, comes back `spacing` above
// the column's topmost platform.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/level/MovingPlatformBase.h"

class MovingPlatformVerticalMultiMain;

class MovingPlatformVerticalMultiSub : public MovingPlatformBase {
 public:
  static constexpr float kTop = 14;
  static constexpr float kSpeed = 6;

  eng::Handle<eng::GameObject> mainPar;
  eng::Handle<MovingPlatformVerticalMultiMain> main;
  int index = 0;
  float spacing = 7.8f;

  void startGoDown();

 protected:
  void Init() override;
  void UpdatePlatform() override;
};
