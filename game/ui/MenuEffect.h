#pragma once
// MenuEffect: a twinkle of the menu. It starts hidden, appears after a
// random moment within the first second and then plays its "Menu_Effect"
// animation at a random, slow speed, so a few of them never blink in step.
#include "engine/core/Behaviour.h"

class MenuEffect : public eng::Behaviour {
 public:
  static constexpr const char* kState = "Menu_Effect";

  void start() override;
  /// Shows the image and plays the animation.
  void Begin();

  /// The speed picked for this one (0.1 to 0.3 of the animation's own pace).
  float speed() const { return speed_; }

 private:
  float speed_ = 1;
};
