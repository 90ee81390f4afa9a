#pragma once
// ControlsVisibility: puts the on-screen controls out of the way while
// the player plays with the keyboard or a gamepad on a desktop, and
// brings them back at the next touch or mouse click (not at a mere mouse
// move). Hidden, they are fully transparent and let the pointer through;
// a press still held keeps receiving its release. On a touch device the
// controls always stay.
//
// It runs in the frame's update, before the interface hands out the
// frame's pointer events, so the press that brings the controls back
// also acts on the control under it.
#include "engine/core/Behaviour.h"

namespace eng {
class CanvasGroup;
}

class ControlsVisibility : public eng::Behaviour {
 public:
#ifdef __ANDROID__
  static constexpr bool kTouchPlatform = true;
#else
  static constexpr bool kTouchPlatform = false;
#endif

  /// The controls never step aside (a phone or a tablet).
  bool touchDevice = kTouchPlatform;
  /// The group on this object that fades the controls; added at creation when missing.
  eng::CanvasGroup* group = nullptr;

  void awake() override;
  void update() override;

  bool shown() const { return shown_; }

 private:
  void show(bool on);
  bool shown_ = true;
};
