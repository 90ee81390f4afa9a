#pragma once
// ScreenFit: keeps an interface element fitted to the screen as its size
// changes. SafeArea: the element covers the part of the screen free of
// notches and rounded corners (set on a full-screen parent). Cover: the
// element keeps its picture's proportions and covers the whole parent,
// cropping what sticks out (full-screen pictures on any screen shape).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ScreenFit : public eng::Behaviour {
 public:
  enum class Mode { SafeArea, Cover };
  Mode mode = Mode::SafeArea;
  /// Cover: width over height of the picture.
  float aspect = 1;

  void awake() override { fit(); }
  void lateUpdate() override { fit(); }
  /// Applies the fit now.
  void fit();
};
