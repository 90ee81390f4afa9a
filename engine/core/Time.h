#pragma once
// The engine clock, read by game code through Behaviour::time().
//
// Game time advances by the frame time times the time scale; at time
// scale 0 it stops, and with it physics steps, game-time scheduled calls,
// game-time waits and game-time tweens. Real time always advances.
// Inside a physics step `deltaTime` is the fixed step and `time` the
// physics clock, so code reads the same fields wherever it runs. Game
// time is the physics clock plus what is left in the step accumulator
// (always less than one step), so the two never drift apart.
#include <cstdint>

namespace eng {

struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;  ///< 50 physics steps a second
  static constexpr float kMaximumDeltaTime = 0.25f;  ///< longer frames are cut to this
  /// Enough steps for the longest frame plus the part of a step left over
  /// from the frame before, so a cut frame is simulated whole and physics
  /// time never falls behind game time.
  static constexpr int kMaxStepsPerFrame = static_cast<int>(kMaximumDeltaTime / kFixedDeltaTime) + 1;

  float deltaTime = 0;          ///< game seconds this frame (or the fixed step)
  float unscaledDeltaTime = 0;  ///< real seconds this frame
  double time = 0;              ///< game seconds since start (physics clock in a step)
  double frameTime = 0;         ///< game seconds at the start of this frame's updates
  double fixedTime = 0;         ///< game seconds of physics simulated
  /// How far game time is past the last physics step, in steps (0 to 1):
  /// drawing places moving bodies this far between their last two poses.
  float fixedStepAlpha = 0;
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace eng
