#include "engine/core/Input.h"

namespace eng {

void Input::beginFrame() {
  down_.fill(false);
  up_.fill(false);
  pointerPressed_ = false;
  pointerEvents_.clear();
}

void Input::press(Key k, InputDevice from) {
  lastDevice_ = from;
  if (held_[index(k)]) return;  // key repeat is not a new press
  held_[index(k)] = true;
  down_[index(k)] = true;
}

void Input::release(Key k, InputDevice from) {
  lastDevice_ = from;
  if (!held_[index(k)]) return;
  held_[index(k)] = false;
  up_[index(k)] = true;
}

void Input::pointer(PointerEvent e, InputDevice from) {
  lastDevice_ = from;
  if (e.type == PointerEvent::Type::Down) pointerPressed_ = true;
  pointerEvents_.push_back(e);
}

}  // namespace eng
