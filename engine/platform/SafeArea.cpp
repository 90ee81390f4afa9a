/*
 * Trims a screen by up to four insets given as text, falling back to the whole screen when they
 * would leave nothing.
 */
#include "engine/platform/SafeArea.h"

#include <cstdlib>
#include <string>

namespace eng {

Rect safeAreaFor(Vec2 screen, std::string_view insets) {
  float v[4] = {0, 0, 0, 0};
  std::string text(insets);
  std::size_t pos = 0;
  for (int i = 0; i < 4 && pos <= text.size(); ++i) {
    const std::size_t comma = text.find(',', pos);
    // Text that is no number reads as 0, and values left out stay 0.
    v[i] = std::strtof(text.substr(pos, comma - pos).c_str(), nullptr);
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  const float dims[4] = {screen.x, screen.y, screen.x, screen.y};
  for (int i = 0; i < 4; ++i) {
    if (v[i] < 0) v[i] = 0;
    // On a screen 1000 pixels wide 0.05 becomes 50, while exactly 1 stays one pixel.
    if (v[i] > 0 && v[i] < 1) v[i] *= dims[i];
  }
  const float w = screen.x - v[0] - v[2], h = screen.y - v[1] - v[3];
  if (w <= 0 || h <= 0) return {0, 0, screen.x, screen.y};
  return {v[0], v[1], w, h};
}

Rect safeAreaFromEnvironment(Vec2 screen) {
  const char* env = std::getenv("WOB_SAFE_AREA");
  return safeAreaFor(screen, env ? env : "");
}

}  // namespace eng
