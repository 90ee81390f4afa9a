#pragma once
// PlatformQuad: the hub of a four-seat wheel. Once the camera is within a
// visible width of it, every seat starts turning.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class Moving_Platform_Big;

class PlatformQuad : public eng::Behaviour {
 public:
  std::vector<eng::Handle<Moving_Platform_Big>> smalls;
  bool started = false;

  void update() override;
};
