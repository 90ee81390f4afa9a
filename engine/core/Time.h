#pragma once
// The engine clock, read by game code through Behaviour::time().
//
// Game time advances by the frame time times the time scale; at time
// scale 0 it stops, and with it physics steps, game-time scheduled calls,
// game-time waits and game-time tweens. Real time always advances.
// Inside a physics step `deltaTime` is the fixed step and `time` the
// physics clock, so code reads the same fields wherever it runs.
#include <cstdint>

namespace eng {

struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;  ///< 50 physics steps a second
  static constexpr float kMaximumDeltaTime = 0.25f;  ///< longer frames are cut to this
  static constexpr int kMaxStepsPerFrame = 12;

  float deltaTime = 0;          ///< game seconds this frame (or the fixed step)
  float unscaledDeltaTime = 0;  ///< real seconds this frame
  double time = 0;              ///< game seconds since start (physics clock in a step)
  double frameTime = 0;         ///< game seconds at the start of this frame's updates
  double fixedTime = 0;         ///< game seconds of physics simulated
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace eng
