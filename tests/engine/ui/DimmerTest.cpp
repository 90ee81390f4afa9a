// A dimmer over the whole screen is not drawn: what is drawn before it
// (the clear colour, the world, earlier elements) is drawn darker instead,
// so dimming the screen behind a dialog fills no pixels and looks as a
// translucent layer of its colour would. Smaller, it is that layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dimmer.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Pixel;

constexpr eng::Color kDim = eng::Color::rgba8(12, 10, 24, 140);  // about 0.55
constexpr eng::Color kSky = eng::Color::rgba8(90, 160, 230);

// 200x200 screen. Left half: the clear colour. Right half: a world sprite
// of grey 153 (0.6), its top quarter a black one. Over it, a light label
// at the top left, then the dimmer (or a plain layer to compare with),
// then a blue panel of 60x60 in the middle.
class Dim : public ::testing::Test {
 protected:
  Dim() {
    renderer.setDevice(&target.device());
    auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
    cam.orthographicSize = 5;
    cam.backgroundColor = kSky;
    grey = solid("grey", 0x999999ffu);
    black = solid("black", 0x000000ffu);
    world(grey, {2.5f, 0}, {0.5f, 1});
    world(black, {2.5f, 2.5f}, {0.5f, 0.5f});

    root = &engine.createObject("Canvas");
    root->addComponent<eng::Canvas>().scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
    label = &element<eng::Image>(*root, {-70, 70}, {40, 40}, eng::Color::rgba8(240, 230, 200));
    screen = &engine.createObject("Screen", root);
    screen->addComponent<eng::RectTransform>().stretch();
    group = &screen->addComponent<eng::CanvasGroup>();
  }
  ~Dim() override { renderer.setDevice(nullptr); }

  eng::Sprite solid(const char* name, std::uint32_t rgba) {
    return eng::Sprite::whole(name, eng::Texture::fromPixels(10, 10, std::vector<std::uint32_t>(100, rgba)), 1);
  }
  void world(const eng::Sprite& s, eng::Vec2 at, eng::Vec2 scale) {
    auto& o = engine.createObject("World");
    o.addComponent<eng::SpriteRenderer>(&s);
    o.setPosition({at.x, at.y, 0});
    o.setLocalScale({scale.x, scale.y, 1});
  }
  template <class G>
  G& element(eng::GameObject& parent, eng::Vec2 at, eng::Vec2 size, eng::Color colour) {
    auto& o = engine.createObject("Element", &parent);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    auto& g = o.addComponent<G>();
    g.setColor(colour);
    return g;
  }
  /// A dialog: its backdrop (a Dimmer, or an Image of the same colour)
  /// and its panel.
  template <class G>
  G& backdrop() {
    auto& dialog = engine.createObject("Dialog", screen);
    dialog.addComponent<eng::RectTransform>().stretch();
    G& g = element<G>(dialog, {0, 0}, {200, 200}, kDim);
    element<eng::Image>(dialog, {0, 0}, {60, 60}, eng::Color::rgba8(40, 90, 250));
    return g;
  }
  void remove(eng::GameObject& o) {
    o.setActive(false);  // gone from the next frame drawn; destroyed at the end of a frame
    engine.destroy(o);
  }
  void remove(eng::Graphic& backdrop) { remove(*backdrop.gameObject().parent()); }
  std::vector<Pixel> draw() {
    engine.render();
    return target.pixels();
  }
  double filled() { return renderer.countFrame({200, 200}).overdraw; }
  static Pixel at(const std::vector<Pixel>& p, int x, int y) { return p[static_cast<std::size_t>(y * 200 + x)]; }
  static int farthest(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }

  eng::Engine engine;
  eng::OffscreenTarget target{200, 200};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Sprite grey, black;
  eng::GameObject* root = nullptr;
  eng::Image* label = nullptr;
  eng::GameObject* screen = nullptr;
  eng::CanvasGroup* group = nullptr;
};

// Points of the picture: sky, grey world, black world, the label, the panel.
struct Spot {
  const char* what;
  int x, y;
  int within;  ///< the most a channel may differ from the plain layer
};
// Exact (but for rounding) where the picture is the clear colour or the
// grey the tint is matched on; darker pixels come out darker by at most
// the layer's own colour times its opacity (24 * 0.55 in blue).
// The panel is drawn over the dimmer: the same, but where it is see-through
// (a fading screen) and shows some of the tinted picture under it.
constexpr Spot kSpots[] = {{"sky", 40, 150, 1}, {"grey world", 150, 150, 1}, {"black world", 150, 40, 14},
                           {"light label", 30, 30, 10}, {"panel", 100, 100, 1}};

TEST_F(Dim, AScreenDimmerFillsNoPixelsAndLooksAsItsLayerWould) {
  eng::Image& layer = backdrop<eng::Image>();
  const std::vector<Pixel> layered = draw();
  const double layeredFill = filled();
  layer.setColor(kDim.withAlpha(0));
  const double bare = filled();
  remove(layer);

  eng::Dimmer& dimmer = backdrop<eng::Dimmer>();
  const std::vector<Pixel> dimmed = draw();
  EXPECT_NEAR(layeredFill - bare, 1.0 - 0.09, 0.01) << "the layer, but under the panel";
  EXPECT_NEAR(filled(), bare, 0.001) << "the dimmer fills nothing";
  for (const Spot& s : kSpots)
    EXPECT_LE(farthest(at(dimmed, s.x, s.y), at(layered, s.x, s.y)), s.within) << s.what;
  // It is darker than the undimmed picture everywhere but on the panel.
  dimmer.setColor(kDim.withAlpha(0));
  const std::vector<Pixel> undimmed = draw();
  EXPECT_LT(at(dimmed, 150, 150).g + 40, at(undimmed, 150, 150).g);
  EXPECT_LT(at(dimmed, 40, 150).b + 60, at(undimmed, 40, 150).b);
  EXPECT_EQ(at(dimmed, 100, 100), at(undimmed, 100, 100));
}

TEST_F(Dim, AsTheScreenFadesTheDimmingFadesWithIt) {
  const float fades[] = {1.f, 0.6f, 0.25f};
  std::vector<std::vector<Pixel>> layered;
  eng::Image& layer = backdrop<eng::Image>();
  for (const float alpha : fades) {
    group->alpha = alpha;
    layered.push_back(draw());
  }
  remove(layer);
  backdrop<eng::Dimmer>();
  for (std::size_t i = 0; i < std::size(fades); ++i) {
    group->alpha = fades[i];
    const std::vector<Pixel> dimmed = draw();
    for (const Spot& s : kSpots)
      EXPECT_LE(farthest(at(dimmed, s.x, s.y), at(layered[i], s.x, s.y)), s.within) << s.what << " at " << fades[i];
  }
  // Faded out, the picture is the undimmed one.
  group->alpha = 0;
  const std::vector<Pixel> gone = draw();
  screen->setActive(false);
  EXPECT_EQ(gone, draw());
}

TEST_F(Dim, ADimmerSmallerThanTheScreenOrLightIsDrawnAsItsLayer) {
  struct Case {
    const char* what;
    eng::Vec2 size;
    eng::Color colour;
  };
  const Case cases[] = {{"a part of the screen", {120, 200}, kDim},
                        {"light", {200, 200}, eng::Color::rgba8(255, 255, 255, 128)}};
  for (const Case& c : cases) {
    eng::Image& layer = element<eng::Image>(*screen, {0, 0}, c.size, c.colour);
    const std::vector<Pixel> layered = draw();
    const double layeredFill = filled();
    remove(layer.gameObject());
    eng::Dimmer& dimmer = element<eng::Dimmer>(*screen, {0, 0}, c.size, c.colour);
    EXPECT_EQ(draw(), layered) << c.what;
    EXPECT_NEAR(filled(), layeredFill, 1e-9) << c.what;
    remove(dimmer.gameObject());
  }
}

TEST_F(Dim, TwoDimmersDarkenWhatIsUnderBothTwiceAndWhatIsBetweenOnce) {
  // A pause screen (dimmer and panel), and a store over it (dimmer and a
  // panel over the first): the world under both, the first panel under one.
  eng::Image& first = backdrop<eng::Image>();
  eng::Image& second = backdrop<eng::Image>();
  auto* secondPanel = second.gameObject().parent()->children().back();
  secondPanel->getComponent<eng::RectTransform>()->anchoredPosition = {0, 40};
  const std::vector<Pixel> layered = draw();
  remove(second);
  remove(first);
  backdrop<eng::Dimmer>();
  eng::Dimmer& over = backdrop<eng::Dimmer>();
  over.gameObject().parent()->children().back()->getComponent<eng::RectTransform>()->anchoredPosition = {0, 40};
  const std::vector<Pixel> dimmed = draw();
  // Under both, a black pixel misses both layers' colour: 24 * 0.55 * 1.45 in blue.
  const Spot spots[] = {{"sky", 40, 150, 2},          {"grey world", 150, 150, 2}, {"black world", 150, 40, 20},
                        {"light label", 30, 30, 16},  {"first panel", 100, 110, 9}, {"second panel", 100, 60, 0}};
  for (const Spot& s : spots)
    EXPECT_LE(farthest(at(dimmed, s.x, s.y), at(layered, s.x, s.y)), s.within) << s.what;
  // The sky twice darker: 230 * 0.45 * 0.45 and the layers' own blue (once: 116).
  EXPECT_NEAR(at(dimmed, 40, 150).b, 66, 2);
}

TEST_F(Dim, AFocusRingIsDarkenedAndHiddenWithItsButton) {
  // The label under the screen as a button, focused from the keyboard (the ring's start).
  root->addComponent<eng::FocusScope>();
  label->gameObject().addComponent<eng::Button>();
  eng::HeadlessRunner runner(engine);
  runner.run(1);
  eng::UiFocus& focus = engine.system<eng::UiSystem>().focus();
  ASSERT_TRUE(focus.ringVisible());
  const eng::Rect bar = focus.ringBars().front();
  const int x = static_cast<int>(bar.x + bar.w / 2), y = static_cast<int>(bar.y + bar.h / 2);
  const Pixel bright = at(draw(), x, y);
  eng::Dimmer& dimmer = backdrop<eng::Dimmer>();
  const Pixel dimmed = at(draw(), x, y);
  EXPECT_LT(dimmed.r, bright.r * 0.6) << "darkened as its button is";
  // Under a full-screen picture drawn after it, the ring is not seen.
  dimmer.setColor(eng::Color::rgba8(30, 200, 30));
  EXPECT_EQ(at(draw(), x, y), (Pixel{30, 200, 30, 255}));
}

TEST_F(Dim, AScreenDimmerStillCatchesThePointer) {
  eng::Dimmer& dimmer = backdrop<eng::Dimmer>();
  engine.system<eng::UiSystem>().layout();
  EXPECT_EQ(engine.system<eng::UiSystem>().hitTest({10, 190}), &dimmer.gameObject());
}

}  // namespace
