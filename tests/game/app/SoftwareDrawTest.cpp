// A window drawn by our own rasteriser shows what a GPU shows: a frame of a
// shipped level (its backgrounds cut into parts, tiles, sprites, the
// interface and its texts, the narrower view with bars beside it) drawn
// through the software device comes out pixel for pixel as the same
// geometry drawn by a reference that follows a GPU's rules one pixel at a
// time, sampling each texture's own pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Texture.h"
#include "game/app/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/level/GameAssets.h"
#include "tests/game/GameData.h"
#include "tests/game/TestWorld.h"

namespace {

constexpr int kW = 1280, kH = 720;

// Every pixel whose centre a triangle covers (its corners put on a GPU's
// grid of 1/256 pixel) takes the colour there: the
// nearest texel of the texture's own pixels times the vertex colour,
// replacing the pixel or blended over it. Centres on a triangle's edge or
// on a texel edge (either side is a GPU's choice) are marked and left out.
class ReferenceFrame {
 public:
  ReferenceFrame() : px_(static_cast<std::size_t>(kW * kH), 0), unsure_(px_.size(), false) {}

  void clear(std::uint32_t rgb) { std::fill(px_.begin(), px_.end(), rgb); }
  void clip(int x, int y, int w, int h) { clip_ = {std::max(0, x), std::max(0, y), std::min(kW, x + w), std::min(kH, y + h)}; }
  void draw(const eng::Texture* texture, std::vector<eng::DrawnVertex> v, bool blends) {
    const Picture* pic = texture ? &picture(*texture) : nullptr;
    // Corners land on a GPU's grid of 1/256 pixel.
    for (eng::DrawnVertex& c : v) {
      c.x = static_cast<float>(std::nearbyint(static_cast<double>(c.x) * 256) / 256);
      c.y = static_cast<float>(std::nearbyint(static_cast<double>(c.y) * 256) / 256);
    }
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) triangle(pic, v[i], v[i + 1], v[i + 2], blends);
  }
  std::uint32_t at(std::size_t i) const { return px_[i]; }
  bool unsure(std::size_t i) const { return unsure_[i]; }

 private:
  struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
  };
  const Picture& picture(const eng::Texture& t) {
    auto [it, made] = pictures_.try_emplace(&t);
    if (made)
      t.readPixels([&](const std::uint8_t* rgba, int pitch, int w, int h) {
        it->second.w = w;
        it->second.h = h;
        for (int y = 0; y < h; ++y) it->second.rgba.insert(it->second.rgba.end(), rgba + y * pitch, rgba + y * pitch + w * 4);
      });
    return it->second;
  }
  static double edge(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  }
  void triangle(const Picture* pic, const eng::DrawnVertex& a, const eng::DrawnVertex& b, const eng::DrawnVertex& c,
                bool blends) {
    const double area = edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (area == 0) return;
    const int x0 = std::max(clip_[0], static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(clip_[2], static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(clip_[1], static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(clip_[3], static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const double cx = x + 0.5, cy = y + 0.5;
        const double wa = edge(b.x, b.y, c.x, c.y, cx, cy) / area, wb = edge(c.x, c.y, a.x, a.y, cx, cy) / area;
        const double wc = 1 - wa - wb;
        if (wa < -1e-9 || wb < -1e-9 || wc < -1e-9) continue;
        const std::size_t i = static_cast<std::size_t>(y * kW + x);
        if (wa < 1e-9 || wb < 1e-9 || wc < 1e-9) unsure_[i] = true;
        std::uint32_t s[4] = {a.r, a.g, a.b, a.a};
        if (pic) {
          const double u = (wa * a.u + wb * b.u + wc * c.u) * pic->w, t = (wa * a.v + wb * b.v + wc * c.v) * pic->h;
          if (std::abs(u - std::round(u)) < 1e-3 || std::abs(t - std::round(t)) < 1e-3) unsure_[i] = true;
          const int tx = std::clamp(static_cast<int>(std::floor(u)), 0, pic->w - 1);
          const int ty = std::clamp(static_cast<int>(std::floor(t)), 0, pic->h - 1);
          const std::uint8_t* texel = &pic->rgba[static_cast<std::size_t>((ty * pic->w + tx) * 4)];
          for (int k = 0; k < 4; ++k) s[k] = (texel[k] * s[k] + 127) / 255;
        }
        std::uint32_t& d = px_[i];
        std::uint32_t out = 0;
        for (int k = 0; k < 3; ++k) {
          const std::uint32_t dk = d >> (16 - 8 * k) & 0xffu;
          const std::uint32_t o = blends ? (s[k] * s[3] + dk * (255 - s[3]) + 127) / 255 : s[k];
          out |= o << (16 - 8 * k);
        }
        d = out;
      }
  }

  std::vector<std::uint32_t> px_;
  std::vector<bool> unsure_;
  std::map<const eng::Texture*, Picture> pictures_;
  std::array<int, 4> clip_{0, 0, kW, kH};  ///< x0, y0, x1, y1
};

class SoftwareDraw : public ::testing::TestWithParam<int>, protected GameData {};

TEST_P(SoftwareDraw, AFrameOfTheLevelIsWhatTheSameGeometryDrawnAsByAGpuShows) {
  TestWorld world;
  GameManager::Instance().CurrentLevel = GetParam();
  RegisterGameScenes(world.engine, {});
  world.engine.loadScene("GameScene");
  world.press(eng::Key::Right);
  world.runner.run(240);  // past "Get Ready!", walking, the interface shown
  eng::Renderer& renderer = world.engine.system<eng::Renderer>();

  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kW * kH), 0);
  eng::SoftwareRaster raster;
  eng::RenderDevice device(raster);
  eng::RasterTarget target;
  target.pixels = frame.data();
  target.width = kW;
  target.height = kH;
  target.pitch = kW;
  device.setFrame(target);
  renderer.setDevice(&device);
  world.engine.render();

  ReferenceFrame reference;
  eng::RenderDevice counting(nullptr);
  renderer.setOutputSize({static_cast<float>(kW), static_cast<float>(kH)});
  renderer.setDevice(&counting);
  ASSERT_NE(renderer.mainCamera(), nullptr);
  const eng::Color sky = renderer.mainCamera()->backgroundColor;
  const auto byte = [](float c) { return static_cast<std::uint32_t>(std::clamp(c, 0.f, 1.f) * 255.f + 0.5f); };
  reference.clear(byte(sky.r) << 16 | byte(sky.g) << 8 | byte(sky.b));
  int calls = 0;
  counting.setGeometrySink([&](const eng::Texture* t, const std::vector<eng::DrawnVertex>& v, bool blends) {
    int x = 0, y = 0, w = kW, h = kH;
    if (!counting.clipRect(x, y, w, h)) x = y = 0, w = kW, h = kH;
    reference.clip(x, y, w, h);
    reference.draw(t, v, blends);
    ++calls;
  });
  world.engine.render();
  renderer.setDevice(nullptr);
  ASSERT_GT(calls, 5);

  std::size_t compared = 0, differ = 0, firstDiffer = 0;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    if (reference.unsure(i)) continue;
    ++compared;
    if ((frame[i] & 0xffffffu) != reference.at(i)) {
      if (differ++ == 0) firstDiffer = i;
    }
  }
  EXPECT_GT(compared, frame.size() / 2);
  EXPECT_EQ(differ, 0u) << "first at (" << firstDiffer % kW << ", " << firstDiffer / kW << "): "
                        << std::hex << (frame[firstDiffer] & 0xffffffu) << " against " << reference.at(firstDiffer);
}

// The first level, a castle, a desert level and a level of the last world.
INSTANTIATE_TEST_SUITE_P(Levels, SoftwareDraw, ::testing::Values(1, 10, 25, 53));

}  // namespace
