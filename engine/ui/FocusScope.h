#pragma once
// FocusScope: marks a screen whose buttons the keyboard and gamepad reach.
//
// Of every live scope the one drawn last (the top-most screen) takes the
// keys: the arrow keys (a pad's d-pad and stick) move the focus to the
// nearest button that way, Enter or Space (the pad's south button) press
// the focused button, and Escape or Back (the pad's east button) run
// `onBack`. A scope without a usable button runs `onSubmit` on Enter or
// Space instead, so a message that only waits for "continue" needs no
// button. Only interactable, visible buttons below the scope take focus.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class Button;

class FocusScope : public Component {
 public:
  /// The button focused when the screen comes up; the first usable one when empty or unusable.
  Handle<Button> firstSelected;
  /// Escape / Back; nothing happens when empty.
  std::function<void()> onBack;
  /// Enter / Space while no button below is usable.
  std::function<void()> onSubmit;
};

}  // namespace eng
