#pragma once
// WorldLabel: an interface element that stands over a point of the world.
// Game code moves the object's transform in world units (the finish
// score rises over the flag); every frame the label's layout rectangle is
// placed where the camera shows that point.
#include "engine/core/Behaviour.h"

class WorldLabel : public eng::Behaviour {
 public:
  void lateUpdate() override;
};
