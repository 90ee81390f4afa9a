#pragma once
// PlatformQuadLine: a spoke of the wheel, a line from the hub to its seat,
// drawn behind the seats.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class LineRenderer;
}

class PlatformQuadLine : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> platform;
  eng::Handle<eng::GameObject> parent;
  eng::LineRenderer* line = nullptr;

  void start() override;
  void update() override;
};
