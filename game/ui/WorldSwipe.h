#pragma once
// WorldSwipe: slides the level select's world pages with a swipe of a
// finger or a mouse drag across the screen. A press that travels mostly
// sideways by more than a tenth of the screen's width turns one page in
// the swipe's direction; a shorter move is left to the buttons. A turn of
// the mouse wheel (down or to the right: the next world) turns one too.
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class WorldSwipe : public eng::Behaviour {
 public:
  /// Fraction of the screen's width a swipe must travel.
  float minTravel = 0.1f;

  void update() override;

 private:
  std::map<int, eng::Vec2> pressedAt_;
};
