/*
 * Chooses the wording of the hints on each update and rewrites the labels only when the choice
 * changes. update compares the current style with the one last applied; lateUpdate remembers
 * whether a key or a pad came last, for the times when the last device is neither.
 */
#include "game/ui/HintWording.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/player/ControlsVisibility.h"
#include "game/ui/GameMenusController.h"

HintWording::Style HintWording::CurrentStyle() const {
  const GameMenusController* m = GameManager::Instance().gameMenusController.get();
  const ControlsVisibility* controls =
      m && m->ControlsGUI ? m->ControlsGUI->getComponent<ControlsVisibility>() : nullptr;
  if (controls && controls->shown()) return Style::Touch;
  const eng::InputDevice last = engine().input().lastDevice();
  if (last == eng::InputDevice::Gamepad) return Style::Gamepad;
  if (last == eng::InputDevice::Keyboard) return Style::Keyboard;
  return padLast_ ? Style::Gamepad : Style::Keyboard;
}

void HintWording::update() {
  const Style s = CurrentStyle();
  // applied_ forces the first pass: shown_ starts as Touch, so a first style of Touch would
  // otherwise look unchanged and leave the labels unset.
  if (!applied_ || s != shown_) Apply(s);
}

void HintWording::lateUpdate() {
  const eng::InputDevice last = engine().input().lastDevice();
  if (last == eng::InputDevice::Gamepad) padLast_ = true;
  else if (last == eng::InputDevice::Keyboard) padLast_ = false;
}

void HintWording::Apply(Style s) {
  shown_ = s;
  applied_ = true;
  for (const Wording& w : wordings) {
    if (!w.label) continue;
    w.label->text = s == Style::Touch ? w.touch : s == Style::Keyboard ? w.keyboard : w.gamepad;
  }
  if (arrows) {
    arrows->alpha = s == Style::Touch ? 1.f : 0.f;
    arrows->blocksRaycasts = false;
  }
}
