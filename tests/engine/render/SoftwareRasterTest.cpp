// The software rasteriser against a slow drawing done one pixel at a time
// straight from the rules a GPU follows: corners on a 1/256 pixel grid, a
// pixel drawn when its centre is inside (top and left edges included),
// attributes interpolated at the centre, the nearest texel, colours
// multiplied and blended with rounding. Upright rectangles take the
// rasteriser's fast path, everything else its triangle path: both must give
// the reference's pixels.
//
// A centre whose texture coordinate falls on a texel edge to within 1e-4
// texel may take either texel (a GPU's rounding decides), and an
// interpolated colour that falls half-way between two levels may round
// either way: such pixels, and whatever is drawn over them afterwards, are
// left out of the comparison. Every other pixel, inside the target and in
// the padding past its right edge, must match exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "engine/render/SoftwareRaster.h"
#include "engine/render/detail/RasterRows.h"

namespace {

using eng::DrawnVertex;
using eng::RasterPicture;

constexpr std::uint32_t kPadding = 0x12345678u;  // past the right edge of a row: never written

struct Frame {
  int w, h, pitch;
  std::vector<std::uint32_t> px;
  std::vector<bool> loose;  ///< pixels left out of the comparison

  Frame(int width, int height, int padding = 3)
      : w(width), h(height), pitch(width + padding), px(static_cast<std::size_t>(pitch * height), kPadding),
        loose(px.size(), false) {}
  std::uint32_t& at(int x, int y) { return px[static_cast<std::size_t>(y * pitch + x)]; }
  eng::RasterTarget target() { return {px.data(), w, h, pitch}; }
  void fillRandom(std::mt19937& rng) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) at(x, y) = 0xFF000000u | (rng() & 0xFFFFFF);
  }
};

struct Clip {
  int x0, y0, x1, y1;
};

double snapped(float x) { return std::nearbyint(static_cast<double>(x) * 256.0) / 256.0; }

double cross(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool nearWhole(double t, double tolerance) { return std::abs(t - std::round(t)) < tolerance; }

/// One triangle drawn the slow way into `f`, inside `clip`.
void referenceTriangle(Frame& f, const Clip& clip, const RasterPicture* picture, DrawnVertex a, DrawnVertex b,
                       DrawnVertex c, bool blend) {
  double x[3] = {snapped(a.x), snapped(b.x), snapped(c.x)};
  double y[3] = {snapped(a.y), snapped(b.y), snapped(c.y)};
  const DrawnVertex* v[3] = {&a, &b, &c};
  const double area = cross(x[0], y[0], x[1], y[1], x[2], y[2]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(x[1], x[2]);
    std::swap(y[1], y[2]);
    std::swap(v[1], v[2]);
  }
  const double size = std::abs(area);
  for (int py = clip.y0; py < clip.y1; ++py)
    for (int px = clip.x0; px < clip.x1; ++px) {
      const double cx = px + 0.5, cy = py + 0.5;
      double e[3];
      bool inside = true;
      for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        e[i] = cross(x[i], y[i], x[j], y[j], cx, cy);
        const double dx = x[j] - x[i], dy = y[j] - y[i];
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        inside = inside && (e[i] > 0 || (e[i] == 0 && topLeft));
      }
      if (!inside) continue;
      // Weight of a corner: the edge function of the edge facing it.
      const double w0 = e[1] / size, w1 = e[2] / size, w2 = e[0] / size;
      auto mix = [&](double f0, double f1, double f2) { return w0 * f0 + w1 * f1 + w2 * f2; };
      bool loose = false;
      std::uint32_t texel = 0xFFFFFFFFu;
      if (picture) {
        const double su = mix(v[0]->u, v[1]->u, v[2]->u) * picture->width;
        const double sv = mix(v[0]->v, v[1]->v, v[2]->v) * picture->height;
        loose = nearWhole(su, 1e-4) || nearWhole(sv, 1e-4);
        const int tx = static_cast<int>(std::clamp(std::floor(su), 0.0, picture->width - 1.0));
        const int ty = static_cast<int>(std::clamp(std::floor(sv), 0.0, picture->height - 1.0));
        texel = picture->texels[static_cast<std::size_t>(ty * picture->width + tx)];
      }
      const double colour[4] = {mix(v[0]->a, v[1]->a, v[2]->a), mix(v[0]->r, v[1]->r, v[2]->r),
                                mix(v[0]->g, v[1]->g, v[2]->g), mix(v[0]->b, v[1]->b, v[2]->b)};
      int s[4];  // a, r, g, b
      for (int k = 0; k < 4; ++k) {
        const double t = static_cast<double>(texel >> (24 - 8 * k) & 0xFF) * colour[k] / 255.0;
        if (std::abs(t - std::floor(t) - 0.5) < 1e-6) loose = true;
        s[k] = static_cast<int>(std::floor(t + 0.5));
      }
      std::uint32_t& d = f.at(px, py);
      std::uint32_t out = 0xFF000000u;
      for (int k = 1; k < 4; ++k) {
        const int shift = 24 - 8 * k, dc = static_cast<int>(d >> shift & 0xFF);
        const int value = blend ? (s[k] * s[0] + dc * (255 - s[0]) + 127) / 255 : s[k];
        out |= static_cast<std::uint32_t>(value) << shift;
      }
      if (blend && s[0] == 0) out = d;
      d = out;
      const std::size_t i = static_cast<std::size_t>(py * f.pitch + px);
      // A pixel replaced outright is only as uncertain as its new value.
      f.loose[i] = loose || (blend && s[0] != 255 && f.loose[i]);
    }
}

void referenceDraw(Frame& f, const Clip& clip, const RasterPicture* picture, const std::vector<DrawnVertex>& v,
                   const std::vector<int>& indices, bool blend) {
  const std::size_t count = indices.empty() ? v.size() : indices.size();
  auto at = [&](std::size_t k) { return v[indices.empty() ? k : static_cast<std::size_t>(indices[k])]; };
  for (std::size_t k = 0; k + 2 < count; k += 3) referenceTriangle(f, clip, picture, at(k), at(k + 1), at(k + 2), blend);
}

/// Every pixel outside the loose ones, padding included, must match.
void expectSame(const Frame& got, const Frame& want, const char* what) {
  int differing = 0, loose = 0;
  for (int y = 0; y < got.h; ++y)
    for (int x = 0; x < got.pitch; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * got.pitch + x);
      if (want.loose[i]) {
        ++loose;
        continue;
      }
      if (got.px[i] != want.px[i] && differing++ < 5)
        ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex << got.px[i] << ", should be "
                      << want.px[i];
    }
  EXPECT_EQ(differing, 0) << what;
  EXPECT_LT(loose, got.w * got.h / 8) << what << ": too many pixels left out";
}

/// A picture of random texels; alpha 0 and 255 common, in between otherwise.
RasterPicture randomPicture(std::mt19937& rng, int w, int h, bool opaque) {
  RasterPicture p;
  p.width = w;
  p.height = h;
  p.opaque = opaque;
  for (int i = 0; i < w * h; ++i) {
    std::uint32_t a = 255;
    if (!opaque) {
      const unsigned pick = rng() % 4;
      a = pick == 0 ? 0 : pick == 1 ? 255 : rng() % 256;
    }
    p.texels.push_back(a << 24 | (rng() & 0xFFFFFF));
  }
  return p;
}

DrawnVertex vertex(float x, float y, std::uint32_t argb, float u, float v) {
  return {x,
          y,
          static_cast<std::uint8_t>(argb >> 16),
          static_cast<std::uint8_t>(argb >> 8),
          static_cast<std::uint8_t>(argb),
          static_cast<std::uint8_t>(argb >> 24),
          u,
          v};
}

/// A position: on a grid of 1/8 pixel a third of the time (centres then
/// fall exactly on edges), any float otherwise.
float position(std::mt19937& rng, float lo, float hi) {
  std::uniform_real_distribution<float> d(lo, hi);
  const float x = d(rng);
  return rng() % 3 == 0 ? std::round(x * 8) / 8 : x;
}

std::uint32_t colourFor(std::mt19937& rng, int kind) {
  switch (kind) {
    case 0: return 0xFFFFFFFFu;                          // white
    case 1: return 0xFF000000u | (rng() & 0xFFFFFF);     // tinted, opaque
    default: return (rng() % 256) << 24 | (rng() & 0xFFFFFF);  // tinted and translucent
  }
}

struct QuadCase {
  const char* name;
  float scale;       ///< screen pixels per texel
  bool mirrorX, mirrorY;
  int colourKind;    ///< 0 white, 1 tint, 2 tint with alpha
  bool blend;
  bool opaquePicture;
  bool clipped;
  bool indexed;
};

void PrintTo(const QuadCase& c, std::ostream* os) { *os << c.name; }

class UprightQuads : public ::testing::TestWithParam<QuadCase> {};

TEST_P(UprightQuads, MatchTheReference) {
  const QuadCase& q = GetParam();
  std::mt19937 rng(1234);
  for (int round = 0; round < 6; ++round) {
    const RasterPicture picture = randomPicture(rng, 40, 28, q.opaquePicture);
    Frame got(61, 47), want(61, 47);
    got.fillRandom(rng);
    want.px = got.px;
    const Frame alone = got;
    Clip clip{0, 0, got.w, got.h};
    eng::SoftwareRaster raster;
    raster.setTarget(got.target());
    if (q.clipped) {
      clip = {7, 5, 50, 38};
      raster.setClip(clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
    }
    std::vector<DrawnVertex> v;
    std::vector<int> indices;
    for (int k = 0; k < 12; ++k) {
      // A part of the picture, drawn at the case's scale, partly off the target at times.
      const int sx = static_cast<int>(rng() % 30), sy = static_cast<int>(rng() % 20);
      const int sw = 1 + static_cast<int>(rng() % static_cast<unsigned>(40 - sx));
      const int sh = 1 + static_cast<int>(rng() % static_cast<unsigned>(28 - sy));
      const float x = position(rng, -20, 60), y = position(rng, -15, 45);
      const float w = static_cast<float>(sw) * q.scale, h = static_cast<float>(sh) * q.scale;
      float u0 = static_cast<float>(sx) / 40, u1 = static_cast<float>(sx + sw) / 40;
      float v0 = static_cast<float>(sy) / 28, v1 = static_cast<float>(sy + sh) / 28;
      if (q.mirrorX) std::swap(u0, u1);
      if (q.mirrorY) std::swap(v0, v1);
      const std::uint32_t c = colourFor(rng, q.colourKind);
      const DrawnVertex tl = vertex(x, y, c, u0, v0), tr = vertex(x + w, y, c, u1, v0);
      const DrawnVertex bl = vertex(x, y + h, c, u0, v1), br = vertex(x + w, y + h, c, u1, v1);
      const int base = static_cast<int>(v.size());
      if (q.indexed) {
        v.insert(v.end(), {tl, tr, bl, br});
        // Either diagonal, corners in any order.
        if (k % 2)
          indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        else
          indices.insert(indices.end(), {base + 3, base, base + 1, base + 2, base, base + 3});
      } else {
        v.insert(v.end(), {tl, tr, br, br, bl, tl});
      }
    }
    raster.draw(&picture, v.data(), static_cast<int>(v.size()), q.indexed ? indices.data() : nullptr,
                static_cast<int>(indices.size()), q.blend);
    referenceDraw(want, clip, &picture, v, indices, q.blend);
    expectSame(got, want, q.name);
    // The same triangles one call each: the triangle path.
    got.px = alone.px;
    raster.setTarget(got.target());
    if (q.clipped) raster.setClip(clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
    const std::size_t count = q.indexed ? indices.size() : v.size();
    for (std::size_t k = 0; k < count; k += 3) {
      if (q.indexed)
        raster.draw(&picture, v.data(), static_cast<int>(v.size()), indices.data() + k, 3, q.blend);
      else
        raster.draw(&picture, v.data() + k, 3, nullptr, 0, q.blend);
    }
    expectSame(got, want, q.name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Raster, UprightQuads,
    ::testing::Values(QuadCase{"Scale1", 1, false, false, 0, false, true, false, true},
                      QuadCase{"Scale1Blended", 1, false, false, 0, true, false, false, true},
                      QuadCase{"Scale1_5", 1.5f, false, false, 0, false, true, false, true},
                      QuadCase{"Scale1_7Tinted", 1.7f, false, false, 1, false, true, false, false},
                      QuadCase{"Scale1_875Blended", 1.875f, false, false, 0, true, false, false, true},
                      QuadCase{"Scale3MirroredX", 3, true, false, 0, false, true, false, true},
                      QuadCase{"Scale0_75MirroredY", 0.75f, false, true, 0, true, false, false, false},
                      QuadCase{"MirroredBothTintedBlended", 1.5f, true, true, 2, true, false, false, true},
                      QuadCase{"TranslucentTintOverOpaque", 1.7f, false, false, 2, true, true, false, true},
                      QuadCase{"OpaqueTintBlended", 1.875f, true, false, 1, true, false, true, true},
                      QuadCase{"ClippedCopy", 3, false, false, 0, false, false, true, false},
                      QuadCase{"ClippedTintNotBlended", 0.75f, false, false, 2, false, false, true, true},
                      QuadCase{"ClippedBlended", 1, true, true, 0, true, false, true, true}),
    [](const ::testing::TestParamInfo<QuadCase>& p) { return std::string(p.param.name); });

struct TriangleCase {
  const char* name;
  bool textured;
  bool gradient;
  int colourKind;
  bool blend;
  bool clipped;
  float uvSpread = 1;  ///< texture coordinates spread this far around the picture's middle
};

void PrintTo(const TriangleCase& c, std::ostream* os) { *os << c.name; }

class Triangles : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(Triangles, MatchTheReference) {
  const TriangleCase& t = GetParam();
  std::mt19937 rng(99);
  for (int round = 0; round < 6; ++round) {
    const RasterPicture picture = randomPicture(rng, 23, 17, false);
    Frame got(53, 41), want(53, 41);
    got.fillRandom(rng);
    want.px = got.px;
    Clip clip{0, 0, got.w, got.h};
    eng::SoftwareRaster raster;
    raster.setTarget(got.target());
    if (t.clipped) {
      clip = {4, 9, 40, 33};
      raster.setClip(clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
    }
    std::vector<DrawnVertex> v;
    std::uniform_real_distribution<float> uv(-0.2f, 1.2f);
    for (int k = 0; k < 15 * 3; ++k) {
      const std::uint32_t c = colourFor(rng, t.colourKind);
      const float tu = (uv(rng) - 0.5f) * t.uvSpread + 0.5f, tv = (uv(rng) - 0.5f) * t.uvSpread + 0.5f;
      v.push_back(vertex(position(rng, -15, 68), position(rng, -12, 53), c, tu, tv));
      if (!t.gradient && k % 3) {
        v.back().r = v[v.size() - 2].r;
        v.back().g = v[v.size() - 2].g;
        v.back().b = v[v.size() - 2].b;
        v.back().a = v[v.size() - 2].a;
      }
    }
    const RasterPicture* p = t.textured ? &picture : nullptr;
    raster.draw(p, v.data(), static_cast<int>(v.size()), nullptr, 0, t.blend);
    referenceDraw(want, clip, p, v, {}, t.blend);
    expectSame(got, want, t.name);
  }
}

INSTANTIATE_TEST_SUITE_P(Raster, Triangles,
                         ::testing::Values(TriangleCase{"Plain", false, false, 1, false, false},
                                           TriangleCase{"PlainBlended", false, false, 2, true, false},
                                           TriangleCase{"Gradient", false, true, 2, false, false},
                                           TriangleCase{"GradientBlended", false, true, 2, true, true},
                                           TriangleCase{"Textured", true, false, 0, false, false},
                                           TriangleCase{"TexturedBlended", true, false, 0, true, false},
                                           TriangleCase{"TexturedTintBlendedClipped", true, false, 2, true, true},
                                           TriangleCase{"TexturedGradientBlended", true, true, 2, true, false},
                                           TriangleCase{"TexturedInsideThePicture", true, false, 1, true, false, 0.6f},
                                           TriangleCase{"TexturedFarCoordinates", true, false, 1, false, false, 3e8f}),
                         [](const ::testing::TestParamInfo<TriangleCase>& p) {
                           return std::string(p.param.name);
                         });

// Rotated and sheared quads (not upright) and a fan: the triangle path.
TEST(Raster, RotatedQuadsAndAFanMatchTheReference) {
  std::mt19937 rng(7);
  const RasterPicture picture = randomPicture(rng, 16, 16, false);
  Frame got(64, 64), want(64, 64);
  got.fillRandom(rng);
  want.px = got.px;
  eng::SoftwareRaster raster;
  raster.setTarget(got.target());
  std::vector<DrawnVertex> v;
  std::vector<int> indices;
  for (int k = 0; k < 8; ++k) {
    const float angle = 0.4f * static_cast<float>(k) + 0.1f, cx = position(rng, 5, 59), cy = position(rng, 5, 59);
    const float ca = std::cos(angle) * 12, sa = std::sin(angle) * 12;
    const int base = static_cast<int>(v.size());
    v.push_back(vertex(cx - ca + sa, cy - sa - ca, 0xC0FFFFFFu, 0, 0));
    v.push_back(vertex(cx + ca + sa, cy + sa - ca, 0xC0FFFFFFu, 1, 0));
    v.push_back(vertex(cx - ca - sa, cy - sa + ca, 0xC0FFFFFFu, 0, 1));
    v.push_back(vertex(cx + ca - sa, cy + sa + ca, 0xC0FFFFFFu, 1, 1));
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
  }
  raster.draw(&picture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()), true);
  referenceDraw(want, {0, 0, 64, 64}, &picture, v, indices, true);
  // A fan of a circle around a centre: every rim point shared by two triangles.
  std::vector<DrawnVertex> fan;
  for (int k = 0; k < 24; ++k) {
    const double a0 = k * 6.283185307 / 24, a1 = (k + 1) * 6.283185307 / 24;
    fan.push_back(vertex(31.3f, 30.6f, 0x80FF8040u, 0.5f, 0.5f));
    fan.push_back(vertex(static_cast<float>(31.3 + 20 * std::cos(a0)), static_cast<float>(30.6 + 20 * std::sin(a0)),
                         0x80FF8040u, 0, 0));
    fan.push_back(vertex(static_cast<float>(31.3 + 20 * std::cos(a1)), static_cast<float>(30.6 + 20 * std::sin(a1)),
                         0x80FF8040u, 0, 0));
  }
  raster.draw(nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0, true);
  referenceDraw(want, {0, 0, 64, 64}, nullptr, fan, {}, true);
  expectSame(got, want, "rotated quads and a fan");
}

// Translucent pieces laid edge to edge at fractional positions, as one call
// (rectangles), one triangle per call (the triangle path) and a fan: every
// pixel under them is blended exactly once, none twice, none missed.
TEST(Raster, SharedEdgesAreBlendedOnce) {
  // The outer edges pass through pixel centres: the left and top ones draw them, the others do not.
  const float xs[] = {2.5f, 9.75f, 17.5f, 22.125f, 30.6f, 37.5f};
  const float ys[] = {1.5f, 8.2f, 13.875f, 21.0f, 27.5f};
  const std::uint32_t background = 0xFF000000u, once = 0xFF808080u;  // white at 128/255 over black
  for (int way = 0; way < 3; ++way) {
    Frame f(40, 30);
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) f.at(x, y) = background;
    eng::SoftwareRaster raster;
    raster.setTarget(f.target());
    std::vector<DrawnVertex> v;
    for (int j = 0; j + 1 < 5; ++j)
      for (int i = 0; i + 1 < 6; ++i) {
        const DrawnVertex tl = vertex(xs[i], ys[j], 0x80FFFFFFu, 0, 0), tr = vertex(xs[i + 1], ys[j], 0x80FFFFFFu, 0, 0);
        const DrawnVertex bl = vertex(xs[i], ys[j + 1], 0x80FFFFFFu, 0, 0);
        const DrawnVertex br = vertex(xs[i + 1], ys[j + 1], 0x80FFFFFFu, 0, 0);
        if (way == 2) {  // four triangles around the middle
          const DrawnVertex m =
              vertex((xs[i] + xs[i + 1]) / 2 + 0.3f, (ys[j] + ys[j + 1]) / 2 - 0.2f, 0x80FFFFFFu, 0, 0);
          v.insert(v.end(), {m, tl, tr, m, tr, br, m, br, bl, m, bl, tl});
        } else {
          v.insert(v.end(), {tl, tr, br, br, bl, tl});
        }
      }
    if (way == 0) {
      raster.draw(nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0, true);
    } else {
      for (std::size_t k = 0; k < v.size(); k += 3) raster.draw(nullptr, v.data() + k, 3, nullptr, 0, true);
    }
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) {
        const bool inside = x >= 2 && x < 37 && y >= 1 && y < 27;
        ASSERT_EQ(f.at(x, y), inside ? once : background) << "way " << way << " at (" << x << ", " << y << ")";
      }
  }
}

TEST(Raster, ClearFillsTheWholeTargetWhateverTheClip) {
  Frame f(13, 7);
  eng::SoftwareRaster raster;
  raster.setTarget(f.target());
  raster.setClip(2, 2, 3, 3);
  raster.clear(0x12, 0x34, 0x56);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.pitch; ++x) EXPECT_EQ(f.at(x, y), x < f.w ? 0xFF123456u : kPadding) << x << ", " << y;
  // The clip still holds for drawing.
  const DrawnVertex q[] = {vertex(-5, -5, 0xFFFF0000u, 0, 0), vertex(50, -5, 0xFFFF0000u, 0, 0),
                           vertex(50, 50, 0xFFFF0000u, 0, 0), vertex(50, 50, 0xFFFF0000u, 0, 0),
                           vertex(-5, 50, 0xFFFF0000u, 0, 0), vertex(-5, -5, 0xFFFF0000u, 0, 0)};
  raster.draw(nullptr, q, 6, nullptr, 0, false);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const bool in = x >= 2 && x < 5 && y >= 2 && y < 5;
      EXPECT_EQ(f.at(x, y), in ? 0xFFFF0000u : 0xFF123456u) << x << ", " << y;
    }
  // A clip reaching past the target is cut to it; clearClip opens it all again.
  raster.setClip(-100, 4, 1000, 1000);
  raster.draw(nullptr, q, 6, nullptr, 0, false);
  EXPECT_EQ(f.at(0, 4), 0xFFFF0000u);
  EXPECT_EQ(f.at(12, 6), 0xFFFF0000u);
  EXPECT_EQ(f.at(0, 3), 0xFF123456u);
  EXPECT_EQ(f.at(13, 6), kPadding);
  raster.clearClip();
  raster.draw(nullptr, q, 6, nullptr, 0, false);
  EXPECT_EQ(f.at(0, 0), 0xFFFF0000u);
}

// Input that draws nothing, and corners far off the target, must neither
// crash nor draw where they should not.
TEST(Raster, DegenerateAndFarInput) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::vector<DrawnVertex> v;
    std::vector<int> indices;
  };
  const std::uint32_t c = 0xFFFF00FFu;
  const std::vector<Case> nothing = {
      {"a line", {vertex(1, 1, c, 0, 0), vertex(9, 9, c, 0, 0), vertex(5, 5, c, 0, 0)}, {}},
      {"a point", {vertex(3, 3, c, 0, 0), vertex(3, 3, c, 0, 0), vertex(3, 3, c, 0, 0)}, {}},
      {"no area on the grid",
       {vertex(1, 1, c, 0, 0), vertex(9, 1.001f, c, 0, 0), vertex(5, 1.0009f, c, 0, 0)},
       {}},
      {"NaN", {vertex(nan, 1, c, 0, 0), vertex(9, 9, c, 0, 0), vertex(1, 9, c, 0, 0)}, {}},
      {"infinite", {vertex(-inf, 1, c, 0, 0), vertex(9, 9, c, 0, 0), vertex(1, 9, c, 0, 0)}, {}},
      {"indices out of range", {vertex(0, 0, c, 0, 0), vertex(9, 0, c, 0, 0), vertex(0, 9, c, 0, 0)}, {0, 1, 3}},
      {"negative index", {vertex(0, 0, c, 0, 0), vertex(9, 0, c, 0, 0), vertex(0, 9, c, 0, 0)}, {0, -1, 2}},
      {"fewer than three", {vertex(0, 0, c, 0, 0), vertex(9, 0, c, 0, 0)}, {}},
      {"off the target", {vertex(20, 0, c, 0, 0), vertex(90, 0, c, 0, 0), vertex(20, 9, c, 0, 0)}, {}},
      {"far off the target",
       {vertex(-3e30f, -1e30f, c, 0, 0), vertex(-1e30f, -3e30f, c, 0, 0), vertex(-2e30f, -2e30f, c, 0, 0)},
       {}},
  };
  for (const Case& k : nothing) {
    Frame f(12, 10);
    eng::SoftwareRaster raster;
    raster.setTarget(f.target());
    raster.clear(0, 0, 0);
    raster.draw(nullptr, k.v.data(), static_cast<int>(k.v.size()), k.indices.empty() ? nullptr : k.indices.data(),
                static_cast<int>(k.indices.size()), false);
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) ASSERT_EQ(f.at(x, y), 0xFF000000u) << k.name << " at " << x << ", " << y;
  }
  // Nothing drawn into no target, or with no vertices.
  eng::SoftwareRaster idle;
  idle.clear(1, 2, 3);
  idle.draw(nullptr, nothing[0].v.data(), 3, nullptr, 0, false);
  Frame f(12, 10);
  eng::SoftwareRaster raster;
  raster.setTarget(f.target());
  raster.clear(0, 0, 0);
  raster.draw(nullptr, nullptr, 3, nullptr, 0, false);
  raster.draw(nullptr, nothing[0].v.data(), -3, nullptr, 0, false);
  RasterPicture empty;
  raster.draw(&empty, nothing[0].v.data(), 3, nullptr, 0, false);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) ASSERT_EQ(f.at(x, y), 0xFF000000u);

  // Corners millions of pixels away, as rectangles and as triangles: pixels
  // well inside are drawn, the padding is not.
  const std::vector<std::vector<DrawnVertex>> far = {
      {vertex(-4e6f, -3e6f, c, 0, 0), vertex(5e6f, -3e6f, c, 0, 0), vertex(5e6f, 6e6f, c, 0, 0),
       vertex(5e6f, 6e6f, c, 0, 0), vertex(-4e6f, 6e6f, c, 0, 0), vertex(-4e6f, -3e6f, c, 0, 0)},
#if defined(__SIZEOF_INT128__)  // triangles this large need 128-bit edge functions
      {vertex(-4e6f, -3e6f, c, 0, 0), vertex(5e7f, 2, c, 0, 0), vertex(-3e6f, 6e6f, c, 0, 0)},
      {vertex(-4e13f, -3e13f, c, 0, 0), vertex(5e13f, 2, c, 0, 0), vertex(-3e13f, 6e13f, c, 0, 0)},
#endif
      {vertex(-4e5f, -3e5f, c, 0, 0), vertex(5e5f, 2, c, 0, 0), vertex(-3e5f, 6e5f, c, 0, 0)},
      {vertex(-4e13f, -3e13f, c, 0, 0), vertex(5e13f, -3e13f, c, 0, 0), vertex(5e13f, 6e13f, c, 0, 0),
       vertex(5e13f, 6e13f, c, 0, 0), vertex(-4e13f, 6e13f, c, 0, 0), vertex(-4e13f, -3e13f, c, 0, 0)},
  };
  for (const auto& v : far) {
    Frame g(12, 10);
    eng::SoftwareRaster r;
    r.setTarget(g.target());
    r.clear(0, 0, 0);
    r.draw(nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0, false);
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.pitch; ++x) ASSERT_EQ(g.at(x, y), x < g.w ? c : kPadding) << x << ", " << y;
  }
}

TEST(Raster, PicturesFromBytes) {
  const std::uint8_t rgba[] = {1, 2, 3, 255, 4, 5, 6, 255, 99, 99,  // a row of two, then padding
                               7, 8, 9, 255, 10, 11, 12, 128, 99, 99};
  const RasterPicture p = eng::makeRasterPicture(rgba, 2, 2, 10);
  ASSERT_EQ(p.width, 2);
  ASSERT_EQ(p.height, 2);
  EXPECT_EQ(p.texels, (std::vector<std::uint32_t>{0xFF010203u, 0xFF040506u, 0xFF070809u, 0x800A0B0Cu}));
  EXPECT_FALSE(p.opaque);
  EXPECT_TRUE(eng::makeRasterPicture(rgba, 2, 1, 10).opaque);
}

// The row loops' formulas over every alpha and a spread of channels, against
// the rounding the rules give.
TEST(Raster, RowLoopsRoundAsTheRulesSay) {
  std::vector<std::uint32_t> src, dst, want, wantTint;
  const std::uint32_t tint = 0xC07F40FFu;
  for (std::uint32_t a = 0; a < 256; ++a)
    for (std::uint32_t c : {0u, 1u, 127u, 128u, 200u, 254u, 255u}) {
      const std::uint32_t s = a << 24 | c << 16 | (255 - c) << 8 | (c * 7 & 0xFF);
      const std::uint32_t d = 0xFF000000u | (c * 3 & 0xFF) << 16 | c << 8 | (255 - c);
      src.push_back(s);
      dst.push_back(d);
      for (int pass = 0; pass < 2; ++pass) {
        std::uint32_t m = s;
        if (pass == 1) {
          m = 0;
          for (int shift = 0; shift < 32; shift += 8)
            m |= ((s >> shift & 0xFF) * (tint >> shift & 0xFF) + 127) / 255 << shift;
        }
        const std::uint32_t ma = m >> 24;
        std::uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
          out |= ((m >> shift & 0xFF) * ma + (d >> shift & 0xFF) * (255 - ma) + 127) / 255 << shift;
        if (ma == 0) out = d;
        (pass ? wantTint : want).push_back(out);
      }
    }
  // Whole (eight or four at a time, as the processor allows), in runs of
  // seven (four at a time, then one at a time) and of three (one at a time).
  const int n = static_cast<int>(src.size());
  for (int run : {n, 7, 3}) {
    std::vector<std::uint32_t> got = dst;
    for (int i = 0; i < n; i += run) eng::raster::blendRow(got.data() + i, src.data() + i, std::min(run, n - i));
    EXPECT_EQ(got, want) << "runs of " << run;
    got = dst;
    for (int i = 0; i < n; i += run)
      eng::raster::blendTintRow(got.data() + i, src.data() + i, std::min(run, n - i), tint);
    EXPECT_EQ(got, wantTint) << "runs of " << run;
  }
}

}  // namespace
