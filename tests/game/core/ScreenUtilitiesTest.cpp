// The screen utilities: fitting to the safe area, the frame-rate label and
// the overlay's fade-in on every scene load.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dimmer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FPSScript.h"
#include "game/core/SafeArea.h"
#include "game/core/SceneFaded.h"

namespace {

// Checks screen helpers by setting the output size, the safe area and the length of frames by
// hand, then reading anchors, label text and opacity. Screen holds an engine and a canvas for the
// safe-area tests, and its panel() builds a stretched panel with an optional row of children. The
// frame-rate tests feed frames of a known length to the label. The fade tests load a scene under
// an overlay that outlives the load and follow its opacity until it hides itself.
struct Screen {
  eng::Engine engine;
  // Bound to the engine declared above it, so the two must stay in this order.
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::GameObject* canvas = nullptr;

  explicit Screen(eng::Vec2 size) {
    renderer.setOutputSize(size);
    canvas = &engine.createObject("Canvas");
    auto& c = canvas->addComponent<eng::Canvas>();
    c.referenceResolution = {1216, 704};
    // A match of 1 scales by height alone: on a screen 540 pixels high, 704 units fill the height
    // and one pixel is about 1.3 units, whatever the width.
    c.matchWidthOrHeight = 1;
  }
  eng::GameObject& panel(bool scrolling, int children) {
    eng::GameObject* made = nullptr;
    // The children and the scrolling flag must be in place before SafeArea adapts the panel, so
    // everything is built in one scope.
    engine.buildScope([&] {
      eng::GameObject& p = engine.createObject("Panel", canvas);
      p.addComponent<eng::RectTransform>().stretch();
      for (int i = 0; i < children; ++i) {
        auto& rt = engine.createObject("Child", &p).addComponent<eng::RectTransform>();
        rt.anchoredPosition = {10.f * i, 100};
      }
      p.addComponent<SafeArea>().isScrollingContent = scrolling;
      made = &p;
    });
    return *made;
  }
};

TEST(SafeArea, WithoutACutOutARectangleCoversTheScreenAndScrollingChildrenStay) {
  Screen s({1170, 540});
  eng::GameObject& plain = s.panel(false, 0);
  const auto* rt = plain.getComponent<eng::RectTransform>();
  EXPECT_EQ(rt->anchorMin.x, 0);
  EXPECT_EQ(rt->anchorMin.y, 0);
  EXPECT_EQ(rt->anchorMax.x, 1);
  EXPECT_EQ(rt->anchorMax.y, 1);
  eng::GameObject& scroll = s.panel(true, 2);
  for (eng::GameObject* c : scroll.children()) EXPECT_FLOAT_EQ(c->getComponent<eng::RectTransform>()->anchoredPosition.y, 100);
}

TEST(SafeArea, ACutOutNarrowsTheRectangleAndPushesScrollingChildrenDownOnce) {
  Screen s({1170, 540});
  // A notch of 60 px on the left and 54 px at the top (pixels, y down).
  s.renderer.setSafeArea({60, 54, 1110, 486});
  eng::GameObject& plain = s.panel(false, 0);
  const auto* rt = plain.getComponent<eng::RectTransform>();
  // The safe area is given as x, y, width and height, so it ends at 60 + 1110 = 1170, the right
  // edge, and only the left anchor moves.
  EXPECT_FLOAT_EQ(rt->anchorMin.x, 60.f / 1170);
  EXPECT_FLOAT_EQ(rt->anchorMin.y, 0);
  EXPECT_FLOAT_EQ(rt->anchorMax.x, 1);
  // Anchors count upwards while pixels count down. The 54 pixels cut from the top lower the upper
  // anchor to 486 / 540 = 0.9, and the lower one stays at 0 because 54 + 486 reaches the bottom.
  EXPECT_FLOAT_EQ(rt->anchorMax.y, 486.f / 540);
  EXPECT_EQ(rt->sizeDelta.x, 0);

  eng::GameObject& scroll = s.panel(true, 2);
  // That is 70.4 units, so a child at 100 ends at 29.6.
  const float d = 54.f * 704 / 540;  // the top cut-out in reference units
  for (eng::GameObject* c : scroll.children())
    EXPECT_FLOAT_EQ(c->getComponent<eng::RectTransform>()->anchoredPosition.y, 100 - d);
  // The cut-out grows from 54 to 80 pixels. Scrolling children keep their first shift, while the
  // plain panel's upper anchor drops to about 0.85.
  s.renderer.setSafeArea({0, 80, 1170, 460});
  eng::HeadlessRunner(s.engine).run(2);
  for (eng::GameObject* c : scroll.children())
    EXPECT_FLOAT_EQ(c->getComponent<eng::RectTransform>()->anchoredPosition.y, 100 - d) << "only once";
  EXPECT_FLOAT_EQ(rt->anchorMax.y, 460.f / 540) << "a plain rectangle follows the change";
}

struct FpsCase {
  float frameTime;
  const char* text;
  bool fast;
};

class FrameRateLabel : public ::testing::TestWithParam<FpsCase> {};

TEST_P(FrameRateLabel, ShowsTwoDecimalsYellowBelowThirtyGreenFromThirty) {
  eng::Engine engine;
  eng::GameObject& o = engine.createObject("FPS");
  auto& text = o.addComponent<eng::Text>(std::string("-"));
  o.addComponent<FPSScript>();
  // The label starts as a dash, so the right text also proves that it was refreshed within these
  // frames, which last 0.67 s at 60 frames a second.
  for (int i = 0; i < 40; ++i) engine.frame(GetParam().frameTime);
  EXPECT_EQ(text.text, GetParam().text);
  const eng::Color c = text.color();
  const eng::Color want = GetParam().fast ? FPSScript::kFast : FPSScript::kSlow;
  EXPECT_FLOAT_EQ(c.r, want.r);
  EXPECT_FLOAT_EQ(c.g, want.g);
  EXPECT_FLOAT_EQ(c.b, want.b);
}

// 29.5 and 30 sit on either side of the colour change, and 30 itself already counts as fast.
INSTANTIATE_TEST_SUITE_P(Table, FrameRateLabel,
                         ::testing::Values(FpsCase{1.f / 20, "20.00 FPS", false}, FpsCase{1.f / 29.5f, "29.50 FPS", false},
                                           FpsCase{1.f / 30, "30.00 FPS", true}, FpsCase{1.f / 60, "60.00 FPS", true}));

TEST(FrameRateLabel, StandsStillWhilePausedAndNeedsALabel) {
  eng::Engine engine;
  eng::GameObject& o = engine.createObject("FPS");
  auto& text = o.addComponent<eng::Text>(std::string("-"));
  o.addComponent<FPSScript>();
  for (int i = 0; i < 40; ++i) engine.frame(1.f / 60);
  engine.setTimeScale(0);
  // These frames are three times as long. If they were counted during the pause, the label would
  // drop to 20.00 FPS.
  for (int i = 0; i < 40; ++i) engine.frame(1.f / 20);
  EXPECT_EQ(text.text, "60.00 FPS");
  eng::GameObject& bare = engine.createObject("Bare");
  auto& fps = bare.addComponent<FPSScript>();
  engine.frame(1.f / 60);
  // Without a Text on its object the script has nowhere to write and switches itself off.
  EXPECT_FALSE(fps.enabled());
}

TEST(FrameRateLabel, F3ShowsAndHidesIt) {
  eng::Engine engine;
  // The counter is built with its label hidden. The key switches the label, a child, while the
  // root stays across scene loads.
  eng::GameObject& root = BuildFpsCounter(engine, false);
  eng::GameObject* label = root.find("FPS");
  ASSERT_NE(label, nullptr);
  engine.frame(1.f / 60);
  EXPECT_FALSE(label->activeSelf());
  engine.input().press(eng::Key::F3);
  engine.frame(1.f / 60);
  EXPECT_TRUE(label->activeSelf());
  engine.input().release(eng::Key::F3);
  engine.frame(1.f / 60);
  EXPECT_TRUE(root.dontDestroyOnLoad());
}

// A scene to load and the overlay that fades it in, its LoadingUI bare.
SceneFaded& overlay(eng::Engine& engine) {
  engine.registerScene("MenuScene", [](eng::Engine& e) { e.createObject("Menu"); });
  eng::GameObject& o = engine.createObject("SceneFaded");
  // The overlay must survive the load it has to cover. LoadingUI is its child and stays with it.
  o.setDontDestroyOnLoad(true);
  auto& faded = o.addComponent<SceneFaded>();
  faded.loadingUI = engine.createObject("LoadingUI", &o);
  return faded;
}

TEST(SceneFaded, EveryLoadedSceneFadesInFromTheOverlay) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  SceneFaded& faded = overlay(engine);
  eng::GameObject& ui = *faded.loadingUI;
  faded.canvasGroup = &ui.addComponent<eng::CanvasGroup>();
  runner.run(2);
  // Hidden beforehand, so that it can only be the load that shows it again.
  ui.setActive(false);
  // The second round starts from what the first one left, and would fail if the opacity had not
  // been put back to 1.
  for (int round = 0; round < 2; ++round) {
    engine.loadScene("MenuScene");
    runner.run(1);
    EXPECT_TRUE(ui.activeSelf()) << round;
    runner.runSeconds(0.2f);
    EXPECT_LT(faded.canvasGroup->alpha, 1);
    EXPECT_GT(faded.canvasGroup->alpha, 0);
    runner.runSeconds(0.4f);
    EXPECT_FALSE(ui.activeSelf()) << round;
    EXPECT_EQ(faded.canvasGroup->alpha, 1) << "ready for the next use";
  }
}

TEST(SceneFaded, WithABackdropThePictureFadesIntoItFirstThenItLiftsOffTheScene) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  SceneFaded& faded = overlay(engine);
  eng::GameObject& ui = *faded.loadingUI;
  auto& backdrop = engine.createObject("Backdrop", &ui).addComponent<eng::Dimmer>();
  backdrop.setColor(eng::Color::black());
  faded.backdrop = &backdrop;
  // The group sits on Content, beside the backdrop and not above it, so the picture can fade while
  // the backdrop stays solid.
  faded.canvasGroup = &engine.createObject("Content", &ui).addComponent<eng::CanvasGroup>();
  runner.run(2);
  engine.loadScene("MenuScene");
  // Both start fully opaque, and each frame is compared with the one before, so neither may ever
  // grow brighter again during the fade.
  float lastPicture = 1, lastBackdrop = 1;
  bool pictureGone = false, backdropLifting = false;
  for (int frame = 0; frame < 40 && ui.activeSelf(); ++frame) {
    runner.run(1);
    // By the time the overlay hides, both opacities are back at 1. Reading them then would look
    // like a rise and fail the checks below.
    if (!ui.activeSelf()) break;
    const float picture = faded.canvasGroup->alpha, back = backdrop.color().a;
    EXPECT_LE(picture, lastPicture);
    EXPECT_LE(back, lastBackdrop);
    // The picture is never seen over the scene: over the backdrop only.
    if (picture > 0) {
      // The backdrop may start to lift only once the picture has reached 0.
      EXPECT_EQ(back, 1) << "frame " << frame;
    }
    // These flags record that both stages were really seen. Without them, an overlay that vanished
    // at once would pass the loop unnoticed.
    pictureGone |= picture == 0;
    backdropLifting |= back < 1 && back > 0;
    lastPicture = picture;
    lastBackdrop = back;
  }
  EXPECT_TRUE(pictureGone);
  EXPECT_TRUE(backdropLifting);
  // This also fails if the fade is still going when the 40 frames run out.
  EXPECT_FALSE(ui.activeSelf());
  EXPECT_EQ(faded.canvasGroup->alpha, 1) << "ready for the next use";
  EXPECT_EQ(backdrop.color().a, 1);
}

}  // namespace
