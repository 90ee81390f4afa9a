#pragma once
// Input state for one frame, the same whatever fed it.
//
// The platform layer (keyboard, gamepad, touch) and scripted inputs write
// into it between frames; game code reads it during the frame. Gamepads
// are mapped onto the same keys, so game code reads only keys and
// pointers. Pointer positions are in screen pixels, y down.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Back is the gamepad's east button (and Backspace): "go back" on a menu, nothing in play.
enum class Key : std::uint8_t { Left, Right, Up, Down, Space, Z, X, Escape, Enter, F11, Back, F3, Count };

/// The key's name as input scripts and logs write it: "Left", "Space", "F11".
std::string_view keyName(Key k);
/// The key with this name, ignoring case; nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

enum class InputDevice : std::uint8_t { None, Keyboard, Mouse, Touch, Gamepad };

struct PointerEvent {
  enum class Type : std::uint8_t { Down, Up, Move };
  Type type;
  int pointerId;  ///< 0 for the mouse, 1.. for fingers
  Vec2 position;  ///< screen pixels, y down
};

class Input {
 public:
  /// Clears this frame's edges; called by the frame loop before new events.
  void beginFrame();

  void press(Key k, InputDevice from = InputDevice::Keyboard);
  void release(Key k, InputDevice from = InputDevice::Keyboard);
  void pointer(PointerEvent e, InputDevice from = InputDevice::Mouse);
  /// A turn of the mouse wheel: x to the right, y away from the player.
  void wheel(Vec2 steps, InputDevice from = InputDevice::Mouse);

  bool key(Key k) const { return held_[index(k)]; }
  bool keyDown(Key k) const { return down_[index(k)]; }
  bool keyUp(Key k) const { return up_[index(k)]; }
  /// A pointer (mouse button or finger) went down this frame.
  bool pointerPressedThisFrame() const { return pointerPressed_; }
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  /// The wheel's turns this frame (0, 0 without any).
  Vec2 wheelSteps() const { return wheel_; }
  InputDevice lastDevice() const { return lastDevice_; }

 private:
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  bool pointerPressed_ = false;
  std::vector<PointerEvent> pointerEvents_;
  Vec2 wheel_;
  InputDevice lastDevice_ = InputDevice::None;
};

}  // namespace eng
