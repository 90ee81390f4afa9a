#pragma once
// OffscreenTarget: a picture in memory drawn by SDL's software renderer.
// Screenshots, pixel tests and benchmarks draw into one; it needs no
// display. Attach its device to the Renderer, render, then read pixels or
// save a PNG.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class RenderDevice;

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget();

  bool ok() const { return device_ != nullptr; }
  RenderDevice& device() { return *device_; }
  int width() const { return width_; }
  int height() const { return height_; }

  Pixel pixel(int x, int y) const;
  /// Every pixel, row by row from the top.
  std::vector<Pixel> pixels() const;
  /// Writes the picture as PNG; false (and a log line) on failure.
  bool savePng(const std::string& path) const;

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
};

}  // namespace eng
