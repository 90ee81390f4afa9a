// Drawing cost of a busy frame at 1280x720: 2,000 sprites from one atlas
// page, then a full interface on top (20 images, 10 labels). CPU time per
// frame, once with SDL's software renderer doing the pixels and once with
// a device that takes the batches but draws nothing: the engine's own
// share (sorting, culling, geometry, batching), which is what a frame
// costs the CPU when a GPU does the pixels.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Holds what one benchmark run needs. The components get pointers to elements of `sprites`, and
// the renderer gets one to a device member, so a Scene must stay where it was built and `sprites`
// must not grow once the constructor has filled it.
struct Scene {
  eng::Engine engine;
  eng::OffscreenTarget target{1280, 720};
  eng::RenderDevice countingDevice{nullptr};
  std::vector<eng::Sprite> sprites;

  Scene(int spriteCount, bool withInterface, bool software) {
    auto& renderer = engine.system<eng::Renderer>();
    // This choice is the only thing `software` changes: the objects are the same for both devices,
    // so the gap between two matching runs is the cost of the pixels.
    renderer.setDevice(software ? &target.device() : &countingDevice);
    renderer.setOutputSize({1280, 720});
    // One 256x256 page of sixty-four 32x32 sprites, each a different colour.
    std::vector<std::uint32_t> px(256 * 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        // Cells count along rows of eight: the pixel at x = 40, y = 70 is in cell 2 * 8 + 1 = 17.
        // The sprite rectangles below use the same order, so sprite 17 starts at (32, 64).
        const auto cell = static_cast<std::uint32_t>((y / 32) * 8 + x / 32);
        const bool edge = x % 32 < 2 || y % 32 < 2;
        // From cell 6 on the product needs more than 24 bits and the shift drops the excess. The
        // multiplier is odd, so the 64 colours still differ. Cell 0 gets the same value as the
        // edges.
        px[static_cast<std::size_t>(y * 256 + x)] = edge ? 0x000000ffu : ((cell * 0x2f4a1bu) << 8 | 0xffu);
      }
    auto page = eng::Texture::fromPixels(256, 256, px);
    for (int i = 0; i < 64; ++i) {
      eng::Sprite s;
      s.name = "cell" + std::to_string(i);
      s.page = page;
      s.rect = {static_cast<float>(i % 8 * 32), static_cast<float>(i / 8 * 32), 32, 32};
      sprites.push_back(s);
    }

    auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
    cam.orthographicSize = 5.5f;
    cam.setOrthographicProjection(-9.5f, 9.5f, -5.5f, 5.5f);
    eng::Random& rnd = engine.random();
    for (int i = 0; i < spriteCount; ++i) {
      auto& o = engine.createObject("Sprite");
      // The ranges stop half a unit inside the camera's 19 by 11 view, so every sprite's position
      // is in view and culling cannot thin out the load.
      o.setLocalPosition({rnd.range(-9.f, 9.f), rnd.range(-5.f, 5.f), 0});
      // The index has to stay below 64, the number of sprites cut above.
      auto& r = o.addComponent<eng::SpriteRenderer>(&sprites[static_cast<std::size_t>(rnd.range(0, 64))]);
      // Mixed orders in creation sequence give the renderer real sorting to do.
      r.sortingOrder = rnd.range(0, 4);
      r.flipX = i % 2 == 0;
    }
    // The interface draws from the first 20 sprites, so the page is built even when spriteCount is
    // 0.
    if (withInterface) buildInterface();
  }

  void buildInterface() {
    auto& root = engine.createObject("Interface");
    // The same 19:11 shape as the camera's view.
    root.addComponent<eng::Canvas>().referenceResolution = {1216, 704};
    for (int i = 0; i < 20; ++i) {
      auto& o = engine.createObject("Image", &root);
      auto& rt = o.addComponent<eng::RectTransform>();
      rt.setAnchors({0, 0}, {0, 0});
      // Two rows of ten: image 13 lands at x = 60 + 3 * 110 = 390, y = 120 + 400 = 520.
      rt.anchoredPosition = {60.f + static_cast<float>(i % 10) * 110, 120.f + static_cast<float>(i / 10) * 400};
      rt.sizeDelta = {96, 96};
      auto& img = o.addComponent<eng::Image>(&sprites[static_cast<std::size_t>(i)]);
      // Images 0, 4, 8, 12 and 16 take the radial fill, the other fifteen stay plain.
      if (i % 4 == 0) {
        img.type = eng::Image::Type::Filled;
        img.fillMethod = eng::Image::FillMethod::Radial360;
        img.fillAmount = 0.6f;
      }
    }
    for (int i = 0; i < 10; ++i) {
      auto& o = engine.createObject("Text", &root);
      auto& rt = o.addComponent<eng::RectTransform>();
      rt.setAnchors({0, 1}, {0, 1});
      // Anchored at y = 1 rather than 0, so the offsets are negative. Label 7 sits at x = 120 + 2
      // * 220 = 560, y = -40 - 80 = -120.
      rt.anchoredPosition = {120.f + static_cast<float>(i % 5) * 220, -40.f - static_cast<float>(i / 5) * 80};
      rt.sizeDelta = {200, 70};
      auto& t = o.addComponent<eng::Text>("SCORE\n" + std::to_string(1000 * i));
      t.fontSize = 26;
      t.effect = i % 2 ? eng::Text::Effect::Outline : eng::Text::Effect::Shadow;
    }
  }
};

// The scene is built before the loop, so only render() is timed.
void frame(benchmark::State& state, int sprites, bool ui, bool software) {
  Scene scene(sprites, ui, software);
  scene.engine.render();  // uploads textures and renders the labels once
  for (auto _ : state) scene.engine.render();
  const auto& stats = scene.engine.system<eng::Renderer>().stats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
}

void BM_Software_Sprites2000(benchmark::State& s) { frame(s, 2000, false, true); }
void BM_Software_Interface(benchmark::State& s) { frame(s, 0, true, true); }
void BM_Software_Sprites2000AndInterface(benchmark::State& s) { frame(s, 2000, true, true); }
void BM_EngineShare_Sprites2000(benchmark::State& s) { frame(s, 2000, false, false); }
void BM_EngineShare_Interface(benchmark::State& s) { frame(s, 0, true, false); }
void BM_EngineShare_Sprites2000AndInterface(benchmark::State& s) { frame(s, 2000, true, false); }

BENCHMARK(BM_Software_Sprites2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software_Interface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software_Sprites2000AndInterface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineShare_Sprites2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineShare_Interface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineShare_Sprites2000AndInterface)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
