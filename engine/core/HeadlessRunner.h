#pragma once
// HeadlessRunner: advances frames with a fixed frame time as fast as the
// machine allows, for tests and tools. Same game code, same fixed physics
// step as the windowed game; nothing is drawn unless asked.
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"

namespace eng {

class HeadlessRunner {
 public:
  static constexpr float kDefaultFrameTime = 1.f / 60.f;

  explicit HeadlessRunner(Engine& engine, float frameTime = kDefaultFrameTime)
      : engine_(engine), frameTime_(frameTime) {}

  /// Called before each frame with the frame's number (for scripted input).
  void setBeforeFrame(std::function<void(std::int64_t frame)> fn) { beforeFrame_ = std::move(fn); }

  /// Runs `frames` frames (fewer when the game quits).
  void run(std::int64_t frames);
  /// Runs until the condition holds after a frame; false if `maxFrames` ran out first.
  bool runUntil(const std::function<bool()>& condition, std::int64_t maxFrames);
  /// Runs for this many seconds of real (frame) time.
  void runSeconds(float seconds);

  std::int64_t framesRun() const { return framesRun_; }

 private:
  void step();
  Engine& engine_;
  float frameTime_;
  std::int64_t framesRun_ = 0;
  std::function<void(std::int64_t)> beforeFrame_;
};

}  // namespace eng
