// What the software rasteriser costs for the pictures a frame of the game is
// made of, in a 1280x720 target: the clear, a background picture scaled to
// the whole screen (plain, under a dimmer's tint, and a see-through
// background layer), sixty translucent 96x96 sprites, a thousand small
// 32x32 tiles from an atlas, and rotated sprites (the triangle path).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SoftwareRaster.h"

namespace {

using eng::DrawnVertex;
using eng::RasterPicture;

constexpr int kW = 1280, kH = 720;

struct Screen {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(kW * kH), 0xFF000000u);
  eng::SoftwareRaster raster;
  Screen() { raster.setTarget({pixels.data(), kW, kH, kW}); }
};

/// A picture of noise; `rim` > 0 gives a round sprite: opaque inside, clear
/// outside, translucent over a rim that wide.
RasterPicture picture(int w, int h, float rim) {
  std::mt19937 rng(5);
  RasterPicture p;
  p.width = w;
  p.height = h;
  p.opaque = rim <= 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t a = 255;
      if (rim > 0) {
        const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy) * w;
        const float t = (w * 0.5f - r) / rim;
        a = t <= 0 ? 0 : t >= 1 ? 255 : static_cast<std::uint32_t>(t * 255);
      }
      p.texels.push_back(a << 24 | (rng() & 0xFFFFFF));
    }
  return p;
}

void quad(std::vector<DrawnVertex>& v, std::vector<int>& indices, float x, float y, float w, float h, float u0,
          float v0, float u1, float v1, std::uint32_t argb) {
  const auto r = static_cast<std::uint8_t>(argb >> 16), g = static_cast<std::uint8_t>(argb >> 8),
             b = static_cast<std::uint8_t>(argb), a = static_cast<std::uint8_t>(argb >> 24);
  const int base = static_cast<int>(v.size());
  v.push_back({x, y, r, g, b, a, u0, v0});
  v.push_back({x + w, y, r, g, b, a, u1, v0});
  v.push_back({x, y + h, r, g, b, a, u0, v1});
  v.push_back({x + w, y + h, r, g, b, a, u1, v1});
  indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
}

void run(benchmark::State& state, Screen& screen, const RasterPicture* p, const std::vector<DrawnVertex>& v,
         const std::vector<int>& indices, bool blend) {
  for (auto _ : state) {
    screen.raster.draw(p, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()),
                       blend);
    benchmark::ClobberMemory();
  }
}

void BM_Clear(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    screen.raster.clear(90, 160, 220);
    benchmark::ClobberMemory();
  }
}

// An 832x480 background picture over the whole screen (a scale of 1.54),
// as drawn, and under a dimmer's tint.
void screenPicture(benchmark::State& state, std::uint32_t colour) {
  Screen screen;
  const RasterPicture back = picture(832, 480, 0);
  std::vector<DrawnVertex> v;
  std::vector<int> indices;
  quad(v, indices, 0, 0, kW, kH, 0, 0, 1, 1, colour);
  run(state, screen, &back, v, indices, true);
}
void BM_OpaqueScreen(benchmark::State& state) { screenPicture(state, 0xFFFFFFFFu); }
void BM_OpaqueScreenTinted(benchmark::State& state) { screenPicture(state, 0xFF8C8C96u); }

// A background layer over the whole screen: the picture clear in its upper
// third, opaque below, a translucent band between (hills against the sky).
void BM_LayerScreen(benchmark::State& state) {
  Screen screen;
  RasterPicture layer = picture(832, 480, 0);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 832; ++x) {
      const int a = std::clamp((y - 160) * 8 + (x % 97) - 48, 0, 255);
      auto& t = layer.texels[static_cast<std::size_t>(y * 832 + x)];
      t = (t & 0xFFFFFF) | static_cast<std::uint32_t>(a) << 24;
    }
  layer.opaque = false;
  std::vector<DrawnVertex> v;
  std::vector<int> indices;
  quad(v, indices, 0, 0, kW, kH, 0, 0, 1, 1, 0xFFFFFFFFu);
  run(state, screen, &layer, v, indices, true);
}

// Sixty round 96x96 sprites with soft rims, at fractional positions, some mirrored.
void sprites(benchmark::State& state, std::uint32_t colour) {
  Screen screen;
  const RasterPicture sprite = picture(96, 96, 6);
  std::vector<DrawnVertex> v;
  std::vector<int> indices;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(0, kW - 96), y(0, kH - 96);
  for (int i = 0; i < 60; ++i) {
    const bool mirrored = i % 3 == 0;
    quad(v, indices, x(rng), y(rng), 96, 96, mirrored ? 1.f : 0.f, 0, mirrored ? 0.f : 1.f, 1, colour);
  }
  run(state, screen, &sprite, v, indices, true);
}
void BM_BlendedSprites60(benchmark::State& state) { sprites(state, 0xFFFFFFFFu); }
void BM_BlendedSprites60Tinted(benchmark::State& state) { sprites(state, 0xFF8C8C96u); }

// A thousand 32x32 tiles from a 256x256 atlas (opaque and cut-out tiles),
// at the camera's fractional offset, in one call.
void BM_SmallQuads1000(benchmark::State& state) {
  Screen screen;
  RasterPicture atlas = picture(256, 256, 0);
  for (std::size_t i = 0; i < atlas.texels.size(); ++i)
    if ((i / 256 / 32 + i % 256 / 32) % 4 == 0 && i % 7 == 0) atlas.texels[i] &= 0x00FFFFFFu;
  atlas.opaque = false;
  std::vector<DrawnVertex> v;
  std::vector<int> indices;
  for (int i = 0; i < 1000; ++i) {
    const int cell = i % 64;
    const float u = static_cast<float>(cell % 8) / 8, t = static_cast<float>(cell / 8) / 8;
    quad(v, indices, static_cast<float>(i % 40 * 32) + 0.37f, static_cast<float>(i / 40 % 22 * 32) + 0.61f, 32, 32, u,
         t, u + 0.125f, t + 0.125f, 0xFFFFFFFFu);
  }
  run(state, screen, &atlas, v, indices, true);
}

// Sixty of the sprites above turned by an angle: the triangle path.
void BM_RotatedSprites60(benchmark::State& state) {
  Screen screen;
  const RasterPicture sprite = picture(96, 96, 6);
  std::vector<DrawnVertex> v;
  std::vector<int> indices;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(70, kW - 70), y(70, kH - 70);
  for (int i = 0; i < 60; ++i) {
    const float cx = x(rng), cy = y(rng), angle = 0.1f * static_cast<float>(i);
    const float c = std::cos(angle) * 48, s = std::sin(angle) * 48;
    const int base = static_cast<int>(v.size());
    v.push_back({cx - c + s, cy - s - c, 255, 255, 255, 255, 0, 0});
    v.push_back({cx + c + s, cy + s - c, 255, 255, 255, 255, 1, 0});
    v.push_back({cx - c - s, cy - s + c, 255, 255, 255, 255, 0, 1});
    v.push_back({cx + c - s, cy + s + c, 255, 255, 255, 255, 1, 1});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
  }
  run(state, screen, &sprite, v, indices, true);
}

BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpaqueScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpaqueScreenTinted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlendedSprites60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlendedSprites60Tinted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallQuads1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RotatedSprites60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
