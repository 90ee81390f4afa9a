#pragma once
// PlayOnEnable: starts a state of the object's StateAnimator whenever the
// object is shown (a looping bob on a hint arrow, a pulse on a banner).
#include <string>

#include "engine/core/Behaviour.h"

class PlayOnEnable : public eng::Behaviour {
 public:
  std::string state;

  void onEnable() override;
};
