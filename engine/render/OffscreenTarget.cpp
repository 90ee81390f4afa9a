/*
 * Stacks a software renderer on an ARGB surface and a RenderDevice on that renderer, then reads
 * the surface's memory back as pixels or a PNG. When either SDL step fails no device is made, so
 * ok() must hold before device() is called.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"

namespace eng {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    logError("cannot create the offscreen renderer: ", SDL_GetError());
    return;
  }
  device_ = std::make_unique<RenderDevice>(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
  device_.reset();  // textures see the device die before it is freed
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::vector<Pixel> OffscreenTarget::pixels() const {
  std::vector<Pixel> all;
  all.reserve(static_cast<std::size_t>(width_ * height_));
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) all.push_back(pixel(x, y));
  return all;
}

Pixel OffscreenTarget::pixel(int x, int y) const {
  // Outside the picture, or without a surface, the result is an all-zero Pixel.
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Rows are pitch bytes apart, which can exceed width * 4, so the row is found in bytes before x
  // indexes 32-bit pixels.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
  Pixel p;
  SDL_GetRGBA(v, surface_->format, &p.r, &p.g, &p.b, &p.a);
  return p;
}

bool OffscreenTarget::savePng(const std::string& path) const {
  std::string error;
  if (!SavePng(surface_, path, error)) {
    logError("cannot write ", path, ": ", error);
    return false;
  }
  return true;
}

}  // namespace eng
