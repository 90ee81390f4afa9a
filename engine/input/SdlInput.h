#pragma once
// SdlInput: turns SDL's input events into the engine's Input state.
//
// The window's event loop hands every event to handle(). Keyboard:
//   arrows, and A / D / W / S by position -> Left / Right / Up / Down
//   Space (jump), Z (run and shoot), X, Escape or Android's back (pause),
//   Enter, F11
// Key repeats are ignored. The left mouse button is pointer 0 (device
// Mouse); each finger on a touch screen gets its own pointer id from 1 up,
// reused once the finger lifts (device Touch). Mouse events that SDL makes
// up from touches are dropped, so a tap is not seen twice. Gamepads are
// described in Gamepads.h. When two sources hold the same key, it stays
// down until both let go.
//
// Pointer positions are in pixels of the drawn image: setScreenSize() gives
// its size, and setWindowSize() the window's size in the units of mouse
// events when the two differ (high-density displays).
#include <SDL_events.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/input/Gamepads.h"
#include "engine/input/KeyHolders.h"

namespace eng {

class SdlInput {
 public:
  explicit SdlInput(Input& input) : input_(input), keys_(input), gamepads_(keys_) {}

  /// Starts gamepad support (SDL's controller subsystem and the mapping
  /// file in the game's user data folder).
  bool startGamepads(const std::string& userFolder = {}) { return gamepads_.start(userFolder); }

  void setScreenSize(int width, int height);
  /// Size of the window in mouse-event units; 0 = same as the screen size.
  void setWindowSize(int width, int height);

  /// Feeds one event; true when it was an input event (used or ignored).
  bool handle(const SDL_Event& e);

  std::size_t gamepadsConnected() const { return gamepads_.connected(); }

 private:
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int pointerId;
  };

  void key(const SDL_KeyboardEvent& e);
  void mouseButton(const SDL_MouseButtonEvent& e);
  void mouseMotion(const SDL_MouseMotionEvent& e);
  void finger(const SDL_TouchFingerEvent& e);
  Vec2 fromWindow(int x, int y) const;

  Input& input_;
  KeyHolders keys_;
  Gamepads gamepads_;
  std::vector<Finger> fingers_;
  int screenW_ = 0, screenH_ = 0, windowW_ = 0, windowH_ = 0;
};

}  // namespace eng
