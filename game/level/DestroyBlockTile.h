#pragma once
// DestroyBlockTile: one fragment of a smashed brick. Its body carries it;
// it is removed once it has fallen out of the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {
struct Sprite;
}

class DestroyBlockTile : public eng::Behaviour {
 public:
  /// Gives the fragment its look, velocity and spin (degrees per second).
  void begin(eng::Vec2 vel, float angVel, const eng::Sprite* spr);
  void update() override;
};
