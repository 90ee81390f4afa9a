#pragma once
// KeepScreenAwake: holds the display on while a level is being played, so
// the screen saver does not blank it in the middle of a run. Paused, on a
// death or end screen (play stopped), and outside the game scene the
// display may sleep as usual.
#include "engine/core/Behaviour.h"

class KeepScreenAwake : public eng::Behaviour {
 public:
  void update() override;
  void onDisable() override;
};
