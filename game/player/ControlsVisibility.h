#pragma once
// ControlsVisibility: on a desktop the on-screen controls stay out of the
// way until a finger touches the screen; the keyboard, a gamepad or the
// mouse (choosing a level, pressing pause) never bring them, and a key or
// pad press puts them aside again. Hidden, they are fully transparent and
// let the pointer through; a press still held keeps receiving its
// release. On a touch device the controls always stay.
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
  bool shown_ = false;
};
