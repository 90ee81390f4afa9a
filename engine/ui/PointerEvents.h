#pragma once
// Pointer events of the interface and the handler interfaces that
// components on a control's object implement to receive them.
//
// Each mouse and each finger is its own pointer. Down goes to the
// top-most control under the pointer (the nearest object up from it that
// handles down); up goes to the object that took the press, wherever the
// pointer is released; a click follows when the release is over that same
// object. Enter and exit fire when a pointer, pressed or not, moves onto
// or off a control. Drag goes to the pressed control while its pointer
// moves.
#include "engine/core/Math.h"

namespace eng {

class Camera;
class GameObject;

struct PointerEventData {
  int pointerId = 0;       ///< 0 the mouse, 1.. fingers
  Vec2 position;           ///< screen pixels, y down
  Vec2 delta;              ///< movement since the pointer's last event
  Vec2 pressPosition;      ///< where the press began
  GameObject* pointerPress = nullptr;  ///< the object that took the press
  GameObject* pointerEnter = nullptr;  ///< the top-most object under the pointer
  /// Screen-space interfaces have no camera; RectTransform::screenPointToLocal takes screen points as they are.
  Camera* pressEventCamera = nullptr;
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEventData& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(const PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(const PointerEventData& e) = 0;
};

}  // namespace eng
