#pragma once
// RateGUIController: the "rate the game" dialog the level-finish screen
// opens now and then. "OK" opens the game's page in the store and, like
// "Never", ends the asking for good ("RATE_WAS_DONE" = 1); "Later" only
// closes it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class RateGUIController : public eng::Behaviour {
 public:
  using Obj = eng::Handle<eng::GameObject>;
  Obj text, okButton, laterButton, neverButton, gui;

  void start() override;
  void OpenStore();
  void LaterShow();
  void NeverShow();
};
