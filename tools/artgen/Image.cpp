/*
 * Builds, combines and reshapes the pixel buffers that the painters draw on. Pixel writes outside
 * the picture are dropped and reads there give a clear pixel, so drawing may run over the edges.
 * blendImage composes through blend, while blit and fillRect overwrite what was there; crop, the
 * flips and resized leave the source as it is and return a new picture.
 */
#include "tools/artgen/Image.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// out is written only after every digit has passed, so a failed parse leaves the caller's colour
// alone. Six digits keep the preset alpha of 255.
bool parseHex(std::string_view text, Rgba& out) {
  if (text.size() != 6 && text.size() != 8) return false;
  uint8_t v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int hi = hexDigit(text[2 * i]), lo = hexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    v[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

Rgba mix(Rgba a, Rgba b, float t) {
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f)));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Image::Image(int w, int h, Rgba fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

void Image::blend(int x, int y, Rgba c) {
  if (!inside(x, y) || c.a == 0) return;
  Rgba& d = px_[idx(x, y)];
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Integer source-over keeps results identical on every machine.
  int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
  // Example: 200 at alpha 128 over an opaque 100 gives da 127 and oa 255, so the channel is 38300
  // / 255 = 150, rounded down.
  auto ch = [&](int s, int dd) { return static_cast<uint8_t>((s * sa + dd * da) / oa); };
  d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<uint8_t>(oa)};
}

// Replaces pixels, alpha included, so a clear colour erases.
void Image::fillRect(int x, int y, int w, int h, Rgba c) {
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) px_[idx(i, j)] = c;
}

void Image::blit(const Image& src, int x, int y, bool overlay) {
  for (int j = 0; j < src.h_; ++j)
    for (int i = 0; i < src.w_; ++i) {
      Rgba c = src.px_[src.idx(i, j)];
      if (overlay && c.a == 0) continue;
      set(x + i, y + j, c);
    }
}

void Image::blendImage(const Image& src, int x, int y) {
  for (int j = 0; j < src.h_; ++j)
    for (int i = 0; i < src.w_; ++i) blend(x + i, y + j, src.px_[src.idx(i, j)]);
}

Image Image::crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, at(x + i, y + j));
  return out;
}

Image Image::flippedX() const {
  Image out(w_, h_);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) out.set(w_ - 1 - i, j, at(i, j));
  return out;
}

Image Image::flippedY() const {
  Image out(w_, h_);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) out.set(i, h_ - 1 - j, at(i, j));
  return out;
}

// Scales each target position back to a source pixel: going from 4 wide to 8, column 5 reads 5 * 4
// / 8 = 2. An empty source gives a clear picture of the requested size.
Image Image::resized(int w, int h) const {
  Image out(w, h);
  if (empty()) return out;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      out.set(i, j, at(static_cast<int>(static_cast<long>(i) * w_ / w),
                       static_cast<int>(static_cast<long>(j) * h_ / h)));
  return out;
}

}  // namespace art
