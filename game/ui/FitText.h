#pragma once
// FitText: keeps a label inside its box. Whenever the label's text changes
// it breaks the lines between words so each fits the box's width, and
// makes the font smaller (down to `minFontSize`) while the lines are still
// too tall or a single word too wide. Line breaks in the text stay.
#include <string>

#include "engine/core/Behaviour.h"

class FitText : public eng::Behaviour {
 public:
  float minFontSize = 16;

  void lateUpdate() override;
  /// Fits the label now.
  void Fit();

 private:
  std::string fitted_;
  float fontSize_ = 0;
};
