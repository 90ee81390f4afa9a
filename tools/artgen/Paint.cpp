/*
 * Draws shapes straight into an Image by testing pixel centres against geometry, with no
 * antialiasing: a pixel takes a flat colour or stays as it was. Shaded shapes choose one of the
 * Ramp's colours per pixel, and thickLine is built from fillEllipse. The edge effects, outline and
 * rimLight, work on finished shapes, so they have to run after the drawing they decorate. Clipping
 * is left to Image::set.
 */
#include "tools/artgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace art {

// Hashes in unsigned arithmetic, where overflow wraps and negative coordinates are well defined.
// The low 24 bits are scaled so that both 0 and 1 can come out; a caller using the result as an
// index must allow for exactly 1.
float noise(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

float smoothNoise(float x, float y, float cell, uint32_t seed) {
  float gx = x / cell, gy = y / cell;
  // floor rather than a plain cast keeps fx and fy in 0..1 for negative positions too.
  int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  float fx = gx - ix, fy = gy - iy;
  // Eases the fraction so that the slope is zero at grid points and cells join without creases:
  // 0.25 becomes about 0.156.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = noise(ix, iy, seed), b = noise(ix + 1, iy, seed);
  float c = noise(ix, iy + 1, seed), d = noise(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// The radii are divisors and must not be zero.
void fillEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba c) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) img.set(x, y, c);
    }
}

void ball(Image& img, float cx, float cy, float rx, float ry, const Ramp& r) {
  // Light from up-left and towards the viewer.
  const float lx = -0.48f, ly = -0.62f, lz = 0.62f;
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float d = dx * dx + dy * dy;
      if (d > 1.0f) continue;
      // Treats the pixel as a point on a unit sphere, whose height gives the normal. At (-0.48,
      // -0.62) the normal meets the light and l is about 1, so shine; at (0.5, 0.5) l is about
      // -0.11, so dark.
      float nz = std::sqrt(1.0f - d);
      float l = dx * lx + dy * ly + nz * lz;
      Rgba c = l > 0.93f ? r.shine : l > 0.62f ? r.light : l > 0.18f ? r.mid : r.dark;
      img.set(x, y, c);
    }
}

void slab(Image& img, int x, int y, int w, int h, const Ramp& r, int radius) {
  auto insideAt = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= w || j >= h) return false;
    // Measures the distance to the nearest point of the rectangle inset by radius. The clamp needs
    // 2 * radius to be at most w - 1 and h - 1. With radius 5 the limit is 28.6: (0, 4) gives 26
    // and is in, (0, 3) gives 29 and is out.
    int cx = std::clamp(i, radius, w - 1 - radius), cy = std::clamp(j, radius, h - 1 - radius);
    float dx = i - cx, dy = j - cy;
    return dx * dx + dy * dy <= (radius + 0.35f) * (radius + 0.35f);
  };
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (!insideAt(i, j)) continue;
      Rgba c = r.mid;
      // Dark is tested first, so it wins where a pixel lies on both a lit and a shaded edge.
      if (!insideAt(i + 1, j) || !insideAt(i, j + 1) || !insideAt(i + 1, j + 1)) c = r.dark;
      else if (!insideAt(i - 1, j) || !insideAt(i, j - 1)) c = r.light;
      img.set(x + i, y + j, c);
    }
}

void fillPolygon(Image& img, const std::vector<Pt>& pts, Rgba c) {
  if (pts.size() < 3) return;
  float minY = pts[0].y, maxY = pts[0].y;
  for (const Pt& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
    float sy = y + 0.5f;
    std::vector<float> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      Pt a = pts[i], b = pts[(i + 1) % pts.size()];
      // Counts a corner lying on the scan line for one side only, which keeps the crossings in
      // pairs. It also drops horizontal edges, which would divide by zero below.
      if ((a.y <= sy) == (b.y <= sy)) continue;
      xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x + 0.5f <= xs[i + 1]; ++x) img.set(x, y, c);
  }
}

std::vector<Pt> starPoints(float cx, float cy, float r0, float r1) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2 + i * kPi / 5;
    float r = i % 2 ? r1 : r0;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return pts;
}

void line(Image& img, int x0, int y0, int x1, int y1, Rgba c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
  for (;;) {
    img.set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void thickLine(Image& img, float x0, float y0, float x1, float y1, float r, Rgba c) {
  float len = std::hypot(x1 - x0, y1 - y0);
  // Discs sit about half a pixel apart, so 10 pixels take 20 steps. At least one step avoids
  // dividing by zero when both ends coincide.
  int steps = std::max(1, static_cast<int>(len * 2));
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    fillEllipse(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, c);
  }
}

void outline(Image& img, Rgba c, bool corners) {
  // Neighbours are read from a copy; otherwise freshly inked pixels would count as opaque and the
  // outline would spread across the picture.
  Image src = img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (src.at(x, y).opaque()) continue;
      bool touch = src.at(x - 1, y).opaque() || src.at(x + 1, y).opaque() || src.at(x, y - 1).opaque() ||
                   src.at(x, y + 1).opaque();
      if (corners)
        touch = touch || src.at(x - 1, y - 1).opaque() || src.at(x + 1, y - 1).opaque() ||
                src.at(x - 1, y + 1).opaque() || src.at(x + 1, y + 1).opaque();
      if (touch) img.set(x, y, c);
    }
}

void rimLight(Image& img, Rgba light, Rgba shade) {
  Image src = img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!src.at(x, y).opaque()) continue;
      // Outside the picture counts as clear, so shapes touching the border get a rim there too.
      // Light wins over shade on thin parts.
      if (!src.at(x, y - 1).opaque() || !src.at(x - 1, y).opaque()) img.set(x, y, light);
      else if (!src.at(x, y + 1).opaque() || !src.at(x + 1, y).opaque()) img.set(x, y, shade);
    }
}

void replaceColor(Image& img, Rgba from, Rgba to) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.at(x, y) == from) img.set(x, y, to);
}

}  // namespace art
