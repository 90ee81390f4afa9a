/*
 * Switches one canvas group between fully shown and fully hidden according to the last input
 * device used. awake() secures the group and sets the first state; update() then calls show() when
 * that state has to change.
 */
#include "game/player/ControlsVisibility.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"

void ControlsVisibility::awake() {
  group = gameObject().getComponent<eng::CanvasGroup>();
  if (!group) group = &gameObject().addComponent<eng::CanvasGroup>();
  show(touchDevice);
}

void ControlsVisibility::update() {
  if (touchDevice) {
    // touchDevice may be set after awake() has hidden the controls; this brings them back.
    if (!shown_) show(true);
    return;
  }
  const eng::Input& in = engine().input();
  const eng::InputDevice last = in.lastDevice();
  const bool buttons = last == eng::InputDevice::Keyboard || last == eng::InputDevice::Gamepad;
  if (!shown_ && last == eng::InputDevice::Touch && in.pointerPressedThisFrame()) show(true);
  else if (shown_ && buttons) show(false);
}

void ControlsVisibility::show(bool on) {
  shown_ = on;
  if (!group) return;
  group->alpha = on ? 1.f : 0.f;
  group->interactable = on;
  group->blocksRaycasts = on;
}
