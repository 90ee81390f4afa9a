#pragma once
// An RGBA8 picture held in memory: the one pixel type every art step shares.
//
// Sprites, atlas pages, tilesets, backgrounds and contact sheets are all
// Images. Pixels are straight (not premultiplied) alpha, row-major, y down.
#include <cstdint>
#include <string_view>
#include <vector>

namespace art {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
  bool opaque() const { return a != 0; }
};

/// "3fa9c9" or "3fa9c9ff"; anything else is an error reported by the caller.
bool parseHex(std::string_view text, Rgba& out);
/// Mixes a towards b by t in 0..1 (alpha included).
Rgba mix(Rgba a, Rgba b, float t);

class Image {
 public:
  Image() = default;
  Image(int w, int h, Rgba fill = {});

  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ == 0 || h_ == 0; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  Rgba at(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : Rgba{}; }
  void set(int x, int y, Rgba c) {
    if (inside(x, y)) px_[idx(x, y)] = c;
  }
  /// Alpha-blends c over the pixel (source-over).
  void blend(int x, int y, Rgba c);
  void fillRect(int x, int y, int w, int h, Rgba c);

  /// Copies src with its top-left at (x, y); transparent source pixels are
  /// skipped when `overlay`, otherwise copied as they are.
  void blit(const Image& src, int x, int y, bool overlay = true);
  /// Source-over composition of src at (x, y).
  void blendImage(const Image& src, int x, int y);
  Image crop(int x, int y, int w, int h) const;
  Image flippedX() const;
  Image flippedY() const;
  /// Nearest-neighbour resize to an exact size.
  Image resized(int w, int h) const;

  const std::vector<Rgba>& pixels() const { return px_; }
  bool operator==(const Image&) const = default;

 private:
  size_t idx(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
};

}  // namespace art
