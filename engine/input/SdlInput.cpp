/*
 * Translates SDL keyboard, mouse, wheel and touch events for Input and offers all others to the
 * gamepads. Keys pass through KeyHolders, while pointer and wheel events go straight to Input.
 * Pointer positions are sent in screen pixels, scaled from window coordinates for the mouse and
 * from fractions for fingers, so the sizes must be kept current. The mouse is pointer 0 and
 * fingers count from 1.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <optional>

namespace eng {
namespace {

constexpr std::uint32_t kKeyboard = 0;

std::optional<Key> keyFor(const SDL_Keysym& k) {
  // Named keys by their label, so Z is the key marked Z on any layout.
  switch (k.sym) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_z: return Key::Z;
    case SDLK_x: return Key::X;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // Android's back button pauses too
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_F11: return Key::F11;
    case SDLK_F3: return Key::F3;
    case SDLK_BACKSPACE: return Key::Back;
    // Labels win over positions: on a French layout the key in the W position is marked Z, so it
    // gives Key::Z and not Up.
    default: break;
  }
  // The WASD cluster by position, wherever the layout puts its letters.
  switch (k.scancode) {
    case SDL_SCANCODE_A: return Key::Left;
    case SDL_SCANCODE_D: return Key::Right;
    case SDL_SCANCODE_W: return Key::Up;
    case SDL_SCANCODE_S: return Key::Down;
    default: return std::nullopt;
  }
}

}  // namespace

void SdlInput::setScreenSize(int width, int height) {
  screenW_ = width;
  screenH_ = height;
}

void SdlInput::setWindowSize(int width, int height) {
  windowW_ = width;
  windowH_ = height;
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(e.key); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouseButton(e.button); return true;
    case SDL_MOUSEMOTION: mouseMotion(e.motion); return true;
    case SDL_MOUSEWHEEL: {
      // Natural scrolling reports the wheel the other way round.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      input_.wheel({flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: finger(e.tfinger); return true;
    // Window events come this way too, which is how the gamepads learn that focus was lost.
    default: return gamepads_.handle(e);
  }
}

void SdlInput::key(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  auto k = keyFor(e.keysym);
  if (!k) return;
  // The scancode tells apart two keys that map to the same game key, such as the left arrow and A.
  const auto h = KeyHolders::holder(kKeyboard, static_cast<std::uint32_t>(e.keysym.scancode));
  if (e.type == SDL_KEYDOWN) keys_.press(*k, h, InputDevice::Keyboard);
  else keys_.release(*k, h, InputDevice::Keyboard);
}

Vec2 SdlInput::fromWindow(int x, int y) const {
  // The scale is 1 until both sizes are known. A screen 1600 pixels wide in a window 800 wide
  // gives 2, so x = 100 becomes 200.
  const float sx = windowW_ > 0 && screenW_ > 0 ? float(screenW_) / float(windowW_) : 1.f;
  const float sy = windowH_ > 0 && screenH_ > 0 ? float(screenH_) / float(windowH_) : 1.f;
  return {float(x) * sx, float(y) * sy};
}

void SdlInput::mouseButton(const SDL_MouseButtonEvent& e) {
  // SDL also makes mouse events out of touches; finger() handles the real ones, so taking both
  // would count a tap twice.
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  const auto type = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up;
  input_.pointer({type, 0, fromWindow(e.x, e.y)}, InputDevice::Mouse);
}

void SdlInput::mouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  input_.pointer({PointerEvent::Type::Move, 0, fromWindow(e.x, e.y)}, InputDevice::Mouse);
}

void SdlInput::finger(const SDL_TouchFingerEvent& e) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse, already seen
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [&](const Finger& f) { return f.touch == e.touchId && f.finger == e.fingerId; });
  const Vec2 at{e.x * float(screenW_), e.y * float(screenH_)};
  if (e.type == SDL_FINGERDOWN) {
    // A repeated down for a finger already listed keeps its id.
    if (it == fingers_.end()) {
      // With ids 1 and 3 in use the new finger gets 2, so ids stay small as fingers come and go.
      int id = 1;  // the lowest id no finger uses
      while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.pointerId == id; }))
        ++id;
      fingers_.push_back({e.touchId, e.fingerId, id});
      // push_back may move the storage, so the iterator is taken anew.
      it = fingers_.end() - 1;
    }
    input_.pointer({PointerEvent::Type::Down, it->pointerId, at}, InputDevice::Touch);
    return;
  }
  if (it == fingers_.end()) return;  // a finger that went down before we listened
  if (e.type == SDL_FINGERMOTION) {
    input_.pointer({PointerEvent::Type::Move, it->pointerId, at}, InputDevice::Touch);
  } else {
    // Sent before the erase, which invalidates `it` and frees the id for the next finger.
    input_.pointer({PointerEvent::Type::Up, it->pointerId, at}, InputDevice::Touch);
    fingers_.erase(it);
  }
}

}  // namespace eng
