#pragma once
// Gamepads: every connected game controller, mapped onto the game's keys.
//
// Pads are opened when SDL reports them plugged in (also those present at
// start) and closed when unplugged; several can be used at once. Layout,
// by position on the pad:
//   d-pad and left stick  -> Left / Right / Up / Down
//   south button (A)      -> Space (jump)
//   west button (X)       -> Z (run and shoot)
//   east button (B)       -> Back (back on a menu)
//   Start                 -> Escape (pause)
// The stick counts as pushed beyond 0.35 of its travel and as let go below
// 0.25, so a stick resting near the edge of the dead zone does not flicker.
// While the window is in the background SDL passes no pad events, so when
// it loses focus every pad key is let go rather than left stuck.
//
// Pads SDL does not know are described by mapping lines: SDL itself reads
// the environment variable SDL_GAMECONTROLLERCONFIG when the subsystem
// starts, and start() adds the lines of a mapping file: the path in
// WOB_GAMECONTROLLERDB, or gamecontrollerdb.txt in the user data folder
// the game names.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <map>
#include <string>

#include "engine/input/KeyHolders.h"

namespace eng {

class Gamepads {
 public:
  static constexpr float kStickPress = 0.35f;
  static constexpr float kStickRelease = 0.25f;

  explicit Gamepads(KeyHolders& keys) : keys_(keys) {}
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  /// Starts SDL's game controller subsystem and loads the mapping file
  /// (from `userFolder`, the game's user data folder, unless the
  /// environment names one). False when the platform has none; input then
  /// comes from elsewhere.
  bool start(const std::string& userFolder = {});
  /// Adds the mapping file's lines; the number added, or -1 without a file.
  static int loadMappingFile(const std::string& userFolder);

  /// Handles controller events; false for any other event.
  bool handle(const SDL_Event& e);
  /// Pads currently open.
  std::size_t connected() const;

 private:
  enum Direction { kLeft, kRight, kUp, kDown };
  struct Pad {
    SDL_GameController* controller = nullptr;
    std::array<bool, 4> stick{};  // which stick directions count as pushed
  };

  void added(int deviceIndex);
  void removed(SDL_JoystickID id);
  void focusLost();
  void button(SDL_JoystickID id, int button, bool down);
  void axis(SDL_JoystickID id, int axis, Sint16 raw);
  void stickDirection(SDL_JoystickID id, Pad& pad, Direction d, float amount);

  KeyHolders& keys_;
  std::map<SDL_JoystickID, Pad> pads_;
  bool started_ = false;
};

}  // namespace eng
