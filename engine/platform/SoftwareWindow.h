#pragma once
// SoftwareWindow: a window drawn by our own rasteriser (SoftwareRaster)
// into the window's own frame of pixels, shown with
// SDL_UpdateWindowSurface (on X11 a shared-memory image).
//
// It is what the window draws with when the only OpenGL is a software one
// (Mesa's llvmpipe, a virtual machine without a GPU): such a driver runs
// a general shader for every textured pixel and sets up every rectangle
// at length, where the rasteriser copies rows of texels, so a frame costs
// a fraction of the CPU. With a GPU the SDL renderer stays.
//
// The frame is the window's surface when its pixels are 32-bit
// 0x??RRGGBB; otherwise a frame of that layout is drawn and converted
// into the window's at present. A resize gives a new surface, picked up
// by `beginFrame`.
#include <memory>
#include <string_view>

#include "engine/render/SoftwareRaster.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class RenderDevice;

/// Whether an OpenGL renderer's name (GL_RENDERER) is a software rasteriser's.
bool isSoftwareOpenGlName(std::string_view glRenderer);
/// Whether `renderer` draws on the CPU: SDL's own software renderer, or
/// OpenGL whose driver is a software one. Asks the renderer's GL context.
bool drawsOnCpu(SDL_Renderer* renderer);

class SoftwareWindow {
 public:
  explicit SoftwareWindow(SDL_Window* window);
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;
  ~SoftwareWindow();

  /// False when the window has no surface to draw into.
  bool ok() const { return frame_ != nullptr; }
  RenderDevice& device() { return *device_; }
  /// Before a frame is drawn: follows the window's surface through resizes.
  bool beginFrame();
  /// Shows the frame drawn.
  void present();
  /// The frame drawn, 0xAARRGGBB (alpha 255) as a new surface; nullptr on failure.
  SDL_Surface* copyFrame() const;

 private:
  bool follow(SDL_Surface* windowSurface);

  SDL_Window* window_;
  SoftwareRaster raster_;
  std::unique_ptr<RenderDevice> device_;
  SDL_Surface* windowSurface_ = nullptr;  ///< the window's, owned by SDL
  SDL_Surface* own_ = nullptr;            ///< ours, when the window's pixels are laid out otherwise
  SDL_Surface* frame_ = nullptr;          ///< what is drawn into: one of the two
};

}  // namespace eng
