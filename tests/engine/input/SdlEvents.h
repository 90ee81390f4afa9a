/*
 * Fills in SDL events by hand, so a test can imitate a key, pad, finger or mouse without the
 * device. Each builder returns the event by value and queues nothing; the caller passes it on.
 * Where type and state must agree, both come from one argument.
 */
#pragma once
// Builders for the SDL events the input tests push through SdlInput.
#include <SDL_events.h>

namespace test {

inline SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode scan, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scan;
  return e;
}

inline SDL_Event padButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// Keep amount within -1 to 1: 0.5 becomes 16383, the fraction cut off, and -1 becomes -32767. A
// larger amount does not fit Sint16.
inline SDL_Event padAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, float amount) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(amount * 32767.f);
  return e;
}

inline SDL_Event padRemoved(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

// SDL gives finger positions as shares of the window, 0 to 1, unlike the pixels of the mouse
// builders.
inline SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

inline SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

}  // namespace test
