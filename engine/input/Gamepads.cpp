/*
 * Turns SDL controller events into game key presses and releases made through the shared
 * KeyHolders. handle() routes each event: device events open and close the entries of pads_, which
 * are keyed by SDL's joystick instance id, and button and axis events use the same id to name the
 * holder of a key. Losing focus lets go of the keys but leaves the pads open.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Instance ids start at 0 and source 0 is the keyboard, so pad 0 becomes source 1.
std::uint32_t sourceOf(SDL_JoystickID id) { return static_cast<std::uint32_t>(id) + 1; }

std::optional<Key> keyForButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_A: return Key::Space;
    case SDL_CONTROLLER_BUTTON_X: return Key::Z;
    case SDL_CONTROLLER_BUTTON_B: return Key::Back;
    case SDL_CONTROLLER_BUTTON_START: return Key::Escape;
    default: return std::nullopt;
  }
}

// Stick holders sit above the button numbers of the same pad.
constexpr std::uint32_t kStickControl = 0x100;
// Indexed by Direction, so the order must match that enum: kUp is 2 and gives Key::Up.
constexpr std::array<Key, 4> kStickKeys = {Key::Left, Key::Right, Key::Up, Key::Down};

}  // namespace

Gamepads::~Gamepads() {
  // Controllers are closed before their subsystem shuts down. An entry made by an early event has
  // no controller to close.
  for (auto& [id, pad] : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start(const std::string& userFolder) {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    logWarning("Gamepads: unavailable: ", SDL_GetError());
    return false;
  }
  started_ = true;
  loadMappingFile(userFolder);
  return true;
}

int Gamepads::loadMappingFile(const std::string& userFolder) {
  std::string path;
  // A variable that is set but empty counts as unset. A path taken from it is not tested first, so
  // a wrong one ends in the warning below.
  if (const char* env = std::getenv("WOB_GAMECONTROLLERDB"); env && *env) {
    path = env;
  } else {
    if (userFolder.empty()) return -1;
    // Joined without a separator, so userFolder must end with one.
    path = userFolder + "gamecontrollerdb.txt";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return -1;  // the usual case: no file
  }
  const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
  if (added < 0) logWarning("Gamepads: cannot read mappings from ", path, ": ", SDL_GetError());
  else log("Gamepads: ", added, " mappings from ", path);
  return added;
}

bool Gamepads::handle(const SDL_Event& e) {
  switch (e.type) {
    // Here `which` is a device index; in the other controller events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: added(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: removed(e.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: axis(e.caxis.which, e.caxis.axis, e.caxis.value); return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost();
      // Still reported as unhandled, so the caller can act on the window event too.
      return false;
    default: return false;
  }
}

std::size_t Gamepads::connected() const {
  return static_cast<std::size_t>(
      std::count_if(pads_.begin(), pads_.end(), [](const auto& p) { return p.second.controller; }));
}

void Gamepads::added(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    logWarning("Gamepads: cannot open pad ", deviceIndex, ": ", SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  Pad& pad = pads_[id];
  if (pad.controller) {  // reported twice: keep one reference
    SDL_GameControllerClose(controller);
    return;
  }
  pad.controller = controller;
  const char* name = SDL_GameControllerName(controller);
  log("Gamepads: connected ", name ? name : "a pad");
}

void Gamepads::removed(SDL_JoystickID id) {
  // Done before the lookup, so keys are let go even for an id that has no entry.
  keys_.releaseSource(sourceOf(id), InputDevice::Gamepad);
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  if (it->second.controller) SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
  log("Gamepads: disconnected a pad");
}

void Gamepads::focusLost() {
  // The stick flags are cleared along with the keys. A flag left true would make stickDirection()
  // see no change and swallow the next push.
  for (auto& [id, pad] : pads_) {
    keys_.releaseSource(sourceOf(id), InputDevice::Gamepad);
    pad.stick.fill(false);
  }
}

void Gamepads::button(SDL_JoystickID id, int buttonIndex, bool down) {
  auto key = keyForButton(buttonIndex);
  if (!key) return;
  // focusLost() visits only the ids in pads_, so without an entry an early press would stay held.
  pads_.try_emplace(id);  // events can precede the added event; keep their state
  const auto h = KeyHolders::holder(sourceOf(id), static_cast<std::uint32_t>(buttonIndex));
  if (down) keys_.press(*key, h, InputDevice::Gamepad);
  else keys_.release(*key, h, InputDevice::Gamepad);
}

void Gamepads::axis(SDL_JoystickID id, int axisIndex, Sint16 raw) {
  // Raw values run from -32768 to 32767; the clamp catches the lowest, which would fall just below
  // -1.
  const float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
  Pad& pad = pads_[id];
  if (axisIndex == SDL_CONTROLLER_AXIS_LEFTX) {
    // Both directions are updated on each event, so a flick across the centre needs no event in
    // between: v = 0.8 gives Left -0.8, which releases it, and Right 0.8, which presses it.
    stickDirection(id, pad, kLeft, -v);
    stickDirection(id, pad, kRight, v);
  } else if (axisIndex == SDL_CONTROLLER_AXIS_LEFTY) {  // y grows downward
    stickDirection(id, pad, kUp, -v);
    stickDirection(id, pad, kDown, v);
  }
}

void Gamepads::stickDirection(SDL_JoystickID id, Pad& pad, Direction d, float amount) {
  bool& pushed = pad.stick[d];
  // Between the two thresholds the state stays as it was: at 0.30 a pushed direction holds and a
  // released one stays released.
  const bool now = pushed ? amount > kStickRelease : amount >= kStickPress;
  if (now == pushed) return;
  pushed = now;
  const auto h = KeyHolders::holder(sourceOf(id), kStickControl + d);
  if (now) keys_.press(kStickKeys[d], h, InputDevice::Gamepad);
  else keys_.release(kStickKeys[d], h, InputDevice::Gamepad);
}

}  // namespace eng
