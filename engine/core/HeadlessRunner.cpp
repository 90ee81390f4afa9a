/*
 * Steps the engine by a fixed frame time, with every run method going through step().
 */
#include "engine/core/HeadlessRunner.h"

#include <cmath>

namespace eng {

void HeadlessRunner::step() {
  engine_.input().beginFrame();
  // Runs after the old edges are cleared, so keys pressed here reach this frame.
  if (beforeFrame_) beforeFrame_(framesRun_);
  engine_.frame(frameTime_);
  ++framesRun_;
}

void HeadlessRunner::run(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames && !engine_.quitRequested(); ++i) step();
}

bool HeadlessRunner::runUntil(const std::function<bool()>& condition, std::int64_t maxFrames) {
  for (std::int64_t i = 0; i < maxFrames && !engine_.quitRequested(); ++i) {
    step();
    if (condition()) return true;
  }
  return false;
}

void HeadlessRunner::runSeconds(float seconds) {
  // Rounds to whole frames: 0.5 s at 1/60 gives 30.
  run(static_cast<std::int64_t>(std::lround(seconds / frameTime_)));
}

}  // namespace eng
