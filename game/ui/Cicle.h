#pragma once
// Cicle: turns its object about its forward axis, a full turn clockwise
// every five seconds, for as long as it lives.
#include "engine/core/Behaviour.h"

class Cicle : public eng::Behaviour {
 public:
  static constexpr float kTurnSeconds = 5;
  void start() override;
};
