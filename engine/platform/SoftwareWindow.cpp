/*
 * Detects OpenGL that runs on the CPU, and draws a window without it by pointing a RenderDevice at
 * a surface's pixels. Each frame goes through beginFrame, which fetches the window's surface and
 * retargets the device when that surface or its size has changed, then the drawing, then present.
 * The pixels drawn into are either SDL's own surface or a private one converted at present.
 */
#include "engine/platform/SoftwareWindow.h"

#include <SDL.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace eng {

bool isSoftwareOpenGlName(std::string_view name) {
  // Mesa's (llvmpipe, softpipe, the old swrast), Windows' own OpenGL 1.1,
  // Apple's fallback, and Google's SwiftShader.
  static constexpr std::array<std::string_view, 6> kSoftware = {
      "llvmpipe", "softpipe", "Software Rasterizer", "GDI Generic", "Apple Software Renderer", "SwiftShader"};
  for (std::string_view s : kSoftware)
    if (name.find(s) != std::string_view::npos) return true;
  return false;
}

bool drawsOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  const std::string_view name = info.name ? info.name : "";
  // glGetString answers only for a current context, so without one the driver counts as not
  // software.
  if (name.substr(0, 6) != "opengl" || !SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* gl = getString ? getString(kGlRenderer) : nullptr;
  if (!gl) return false;
  log("OpenGL driver: ", reinterpret_cast<const char*>(gl));
  return isSoftwareOpenGlName(reinterpret_cast<const char*>(gl));
}

SoftwareWindow::SoftwareWindow(SDL_Window* window) : window_(window), device_(std::make_unique<RenderDevice>(raster_)) {
  // The window's own pixels, not a texture of an SDL renderer made for it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Fetching the surface makes SDL create the window's framebuffer, which is when it reads the
  // hint, so the hint has to be set first.
  if (!beginFrame()) logError("cannot draw into the window: ", SDL_GetError());
}

SoftwareWindow::~SoftwareWindow() {
  // Only the private surface is freed here; the window's belongs to SDL.
  if (own_) SDL_FreeSurface(own_);
}

bool SoftwareWindow::beginFrame() {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) {
    // No surface (a window shrunk to nothing): nothing is drawn until one
    // comes back, and nothing is drawn into the surface SDL let go.
    windowSurface_ = frame_ = nullptr;
    device_->setFrame(RasterTarget{});
    return false;
  }
  // Same surface, same size: the device's target still fits, so the usual frame skips the set-up.
  if (s == windowSurface_ && frame_ && frame_->w == s->w && frame_->h == s->h) return true;
  return follow(s);
}

bool SoftwareWindow::follow(SDL_Surface* s) {
  windowSurface_ = s;
  if (own_) SDL_FreeSurface(own_);
  own_ = nullptr;
  const Uint32 f = s->format->format;
  // Both formats keep red, green and blue in the same bits and differ only in the top byte, so the
  // rasteriser can write straight into either.
  if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) {
    frame_ = s;
  } else {
    own_ = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
    frame_ = own_;
  }
  if (!frame_) return false;
  RasterTarget target;
  target.pixels = static_cast<std::uint32_t*>(frame_->pixels);
  target.width = frame_->w;
  target.height = frame_->h;
  // SDL counts a row in bytes, the target in 32-bit pixels: 7680 bytes are 1920 pixels.
  target.pitch = frame_->pitch / 4;
  device_->setFrame(target);
  return true;
}

void SoftwareWindow::present() {
  if (!frame_) return;
  // The blit converts the private frame to the window's pixel format; when drawing went straight
  // into the window's surface there is nothing to copy.
  if (own_ && windowSurface_) SDL_BlitSurface(own_, nullptr, windowSurface_, nullptr);
  SDL_UpdateWindowSurface(window_);
}

SDL_Surface* SoftwareWindow::copyFrame() const {
  if (!frame_) return nullptr;
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, frame_->w, frame_->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy) return nullptr;
  for (int y = 0; y < frame_->h; ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame_->pixels) +
                                                             y * frame_->pitch);
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch);
    // The top byte may be unused in the window's format, so alpha is forced to 255. Rows are
    // located by each surface's own pitch, as the two may be padded differently.
    for (int x = 0; x < frame_->w; ++x) to[x] = from[x] | 0xff000000u;
  }
  return copy;
}

}  // namespace eng
