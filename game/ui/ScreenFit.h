#pragma once
// ScreenFit: keeps an interface element on the part of the screen free of
// notches and rounded corners (the renderer's safe area), following the
// screen as it changes. Set it on a full-screen element; what is laid out
// inside it stays clear of the cut-outs.
#include "engine/core/Behaviour.h"

class ScreenFit : public eng::Behaviour {
 public:
  void awake() override { fit(); }
  void lateUpdate() override { fit(); }
  /// Applies the fit now.
  void fit();
};
