#pragma once
// DeferredPlay: starts its object's audio source a frame after the scene
// has been drawn, so opening the sound device (slow on some systems) does
// not hold back the first picture.
#include "engine/core/Behaviour.h"

class DeferredPlay : public eng::Behaviour {
 public:
  /// Frames drawn before the source starts.
  int framesToWait = 1;

  void update() override;
};
