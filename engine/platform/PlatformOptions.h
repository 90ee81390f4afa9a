#pragma once
// PlatformOptions: how the game runs, from the command line.
//
//   --headless                no window, renderer or audio device; fixed
//                             1/60 s frames as fast as possible
//   --screenshot FILE.png     draw offscreen (software renderer, default
//   --frames N                window size), save frame N as PNG, exit
//   --window                  with --screenshot: draw in the real window
//                             and read the last frame back from it
//   --fullscreen, --no-vsync, --size WxH
//   --draw auto|gpu|software  what the window draws with: the SDL renderer
//                             (gpu), our own rasteriser (software), or
//                             ours only where OpenGL draws on the CPU (auto)
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

struct PlatformOptions {
  enum class Drawing { Auto, Gpu, Software };
  bool headless = false;
  std::string screenshotPath;  ///< set: offscreen run that saves the last frame
  long frames = -1;            ///< frames to run; -1 = until the game quits
  int width = Renderer::kDefaultWidth;
  int height = Renderer::kDefaultHeight;
  bool window = false;         ///< --window: screenshots come from the real window
  bool fullscreen = false;
  bool vsync = true;
  int targetFrameRate = 60;
  /// Threads a software OpenGL driver may draw with; 0: by the largest
  /// display (engine/platform/RasterThreads.h). LP_NUM_THREADS wins.
  int rasterThreads = 0;
  Drawing drawing = Drawing::Auto;
  std::string title = "Wobbleton Adventure";
  std::vector<std::string> rest;  ///< arguments not recognised here, in order

  bool offscreen() const { return !screenshotPath.empty() && !window; }
  /// Reads the options above; unknown arguments go to `rest`.
  static PlatformOptions fromArgs(int argc, const char* const* argv);
};

}  // namespace eng
