/*
 * Turns the command line into a PlatformOptions in one pass: each recognised argument overwrites a
 * default, so the last valid one of a repeated option wins. A malformed --draw or --size is logged
 * and leaves the earlier setting alone.
 */
#include "engine/platform/PlatformOptions.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace eng {

PlatformOptions PlatformOptions::fromArgs(int argc, const char* const* argv) {
  PlatformOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // An option that needs a value but stands last fails its test and ends up in `rest`, like an
    // unknown argument.
    const bool hasValue = i + 1 < argc;
    if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--window") o.window = true;
    else if (a == "--no-vsync") o.vsync = false;
    else if (a == "--screenshot" && hasValue) o.screenshotPath = argv[++i];
    else if (a == "--draw" && hasValue) {
      const std::string_view v = argv[++i];
      if (v == "auto") o.drawing = Drawing::Auto;
      else if (v == "gpu") o.drawing = Drawing::Gpu;
      else if (v == "software") o.drawing = Drawing::Software;
      else logWarning("ignoring --draw ", v, " (expected auto, gpu or software)");
    } else if (a == "--frames" && hasValue) o.frames = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--size" && hasValue) {
      const std::string v = argv[++i];
      const auto x = v.find('x');
      const int w = std::atoi(v.substr(0, x).c_str());
      // "1280x720" splits at index 4 into 1280 and 720; with no x the height is 0 and the size is
      // refused.
      const int h = x == std::string::npos ? 0 : std::atoi(v.substr(x + 1).c_str());
      if (w > 0 && h > 0) {
        o.width = w;
        o.height = h;
      } else {
        logWarning("ignoring --size ", v, " (expected WIDTHxHEIGHT)");
      }
    } else {
      o.rest.emplace_back(a);
    }
  }
  // Saving needs a last frame, so the default of -1 becomes one frame.
  if (!o.screenshotPath.empty() && o.frames < 1) o.frames = 1;
  return o;
}

}  // namespace eng
