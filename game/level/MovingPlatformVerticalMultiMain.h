#pragma once
// MovingPlatformVerticalMultiMain: drives a column of platforms that scroll
// down forever. Once the camera is within a visible width of it, every
// platform of the column starts going down.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class MovingPlatformVerticalMultiSub;

class MovingPlatformVerticalMultiMain : public eng::Behaviour {
 public:
  std::vector<eng::Handle<MovingPlatformVerticalMultiSub>> smalls;
  bool started = false;
  /// The platform most recently placed at the top of the column.
  eng::Handle<MovingPlatformVerticalMultiSub> last;

  void update() override;
};
