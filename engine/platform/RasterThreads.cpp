/*
 * Derives a thread count from a display's pixels and hands it to the OpenGL driver through the
 * environment.
 */
#include "engine/platform/RasterThreads.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace eng {

namespace {
constexpr const char* kVariable = "LP_NUM_THREADS";
constexpr std::int64_t kPixelsPerThread = 1920 * 1080;
constexpr int kMostThreads = 8;
}  // namespace

int rasterThreadsFor(int displayWidth, int displayHeight) {
  const std::int64_t pixels = static_cast<std::int64_t>(std::max(displayWidth, 0)) * std::max(displayHeight, 0);
  // Rounds up: 2560x1440 is about 1.78 full-HD screens, so two threads; an empty display gives 0,
  // which the clamp raises to 1.
  const std::int64_t threads = (pixels + kPixelsPerThread - 1) / kPixelsPerThread;
  return static_cast<int>(std::clamp<std::int64_t>(threads, 1, kMostThreads));
}

bool applyRasterThreads(int count) {
  if (count < 1 || std::getenv(kVariable)) return false;
  return setenv(kVariable, std::to_string(count).c_str(), 0) == 0;
}

}  // namespace eng
