// Text labels render glyphs, break lines and align in their rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLines.h"
#include "engine/ui/TextRenderer.h"
#include "engine/render/Camera.h"

namespace {

class TextDraw : public ::testing::Test {
 protected:
  TextDraw() {
    renderer.setDevice(&target.device());
    auto& root = engine.createObject("Canvas");
    root.addComponent<eng::Canvas>().scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
    auto& o = engine.createObject("Label", &root);
    o.addComponent<eng::RectTransform>().stretch();  // the whole 300x120 screen
    text = &o.addComponent<eng::Text>("Coins\n42");
    text->fontSize = 30;
  }
  ~TextDraw() override { renderer.setDevice(nullptr); }

  // Lit pixels in a band of rows, and the leftmost lit column.
  int litIn(int y0, int y1, int* leftmost = nullptr) const {
    int n = 0, left = target.width();
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < target.width(); ++x)
        if (target.pixel(x, y).r > 128) {
          ++n;
          left = std::min(left, x);
        }
    if (leftmost) *leftmost = left;
    return n;
  }

  eng::Engine engine;
  eng::OffscreenTarget target{300, 120};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Text* text = nullptr;
};

TEST_F(TextDraw, TwoLinesCentredThenLeftAligned) {
  engine.render();
  // Centred block of two lines: glyphs above and below the middle.
  EXPECT_GT(litIn(0, 60), 50);
  EXPECT_GT(litIn(60, 120), 50);
  int centredLeft = 0;
  litIn(0, 120, &centredLeft);
  EXPECT_GT(centredLeft, 80);

  text->alignment = eng::Text::Align::UpperLeft;
  engine.render();
  int left = 0;
  litIn(0, 120, &left);
  EXPECT_LT(left, 10);
  EXPECT_EQ(litIn(90, 120), 0);  // the block sits at the top now
}

TEST_F(TextDraw, DrawnAgainOnANewDeviceAfterItsPixelsWentToTheFirst) {
  // A line's pixels are let go once a device has them; a new device (a
  // window made again) gets them rendered afresh.
  engine.render();
  const int first = litIn(0, 120);
  ASSERT_GT(first, 50);
  eng::OffscreenTarget second{300, 120};
  renderer.setDevice(&second.device());
  engine.render();
  int lit = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 300; ++x) lit += second.pixel(x, y).r > 128;
  EXPECT_EQ(lit, first);
  renderer.setDevice(&target.device());
}

TEST_F(TextDraw, ALabelSwitchedOffLetsItsDeviceCopyGoAndIsDrawnTheSameWhenBack) {
  text->effect = eng::Text::Effect::Outline;
  engine.render();
  const std::vector<eng::Pixel> first = target.pixels();
  ASSERT_TRUE(text->onDevice());
  text->gameObject().setActive(false);
  EXPECT_FALSE(text->onDevice());
  engine.render();
  EXPECT_FALSE(text->onDevice());
  text->gameObject().setActive(true);
  engine.render();
  EXPECT_TRUE(text->onDevice());
  EXPECT_EQ(target.pixels(), first);
}

TEST_F(TextDraw, SizeGrowsWithLinesAndFontSize) {
  const eng::Vec2 two = text->renderedSize(1);
  text->text = "Coins";
  const eng::Vec2 one = text->renderedSize(1);
  EXPECT_GT(one.x, 0);
  EXPECT_GT(two.y, 1.8f * one.y);
  EXPECT_NEAR(text->renderedSize(2).x, 2 * one.x, 0.1f * one.x);
}

TEST_F(TextDraw, ColourTintsTheGlyphs) {
  text->setColor({0, 1, 0, 1});
  engine.render();
  EXPECT_EQ(litIn(0, 120), 0);  // no red left
  bool green = false;
  for (int x = 0; x < 300 && !green; ++x) green = target.pixel(x, 45).g > 200 || target.pixel(x, 75).g > 200;
  EXPECT_TRUE(green);
}

TEST_F(TextDraw, OutlineSurroundsTheGlyphs) {
  text->setColor({1, 0, 0, 1});
  text->effect = eng::Text::Effect::Outline;
  text->effectColor = {0, 1, 0, 1};
  text->effectDistance = {3, -3};
  engine.render();
  int redLeft = 0;
  litIn(0, 120, &redLeft);
  int greenLeft = target.width();
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < target.width(); ++x)
      if (target.pixel(x, y).g > 128) greenLeft = std::min(greenLeft, x);
  EXPECT_GE(redLeft - greenLeft, 2);  // three pixels of outline, give or take antialiasing
  EXPECT_LE(redLeft - greenLeft, 4);
}

TEST_F(TextDraw, AnOutlinedTextOfThreeLinesIsOneDrawCallWithThePixelsOfItsLinesDrawnApart) {
  // Every line's glyphs and outline share one picture: one call for the
  // whole text, where a picture per line and per outline made six.
  text->text = "Coins\n42\nGo!";
  text->alignment = eng::Text::Align::UpperLeft;
  text->fontSize = 24;
  text->setColor({1, 0, 0, 1});
  text->effect = eng::Text::Effect::Outline;
  text->effectColor = {0, 1, 0, 1};
  text->effectDistance = {2, -2};
  engine.render();
  EXPECT_EQ(renderer.stats().drawCalls, 1);
  const std::vector<eng::Pixel> together = target.pixels();

  // The same lines as three texts of one line each, a line apart.
  const float skip = [&] {
    text->text = "Coins\nCoins";
    const float two = text->renderedSize(1).y;
    text->text = "Coins";
    const float one = text->renderedSize(1).y;
    text->text = "Coins\n42\nGo!";
    return two - one;
  }();
  text->gameObject().setActive(false);
  auto& root = *text->gameObject().parent();
  const char* lines[] = {"Coins", "42", "Go!"};
  for (int i = 0; i < 3; ++i) {
    auto& o = engine.createObject("Line", &root);
    const float down = skip * static_cast<float>(i);
    o.addComponent<eng::RectTransform>().stretch(0, -down, 0, down);  // the screen moved down a line per line
    auto& t = o.addComponent<eng::Text>(lines[i]);
    t.alignment = eng::Text::Align::UpperLeft;
    t.fontSize = 24;
    t.setColor({1, 0, 0, 1});
    t.effect = eng::Text::Effect::Outline;
    t.effectColor = {0, 1, 0, 1};
    t.effectDistance = {2, -2};
  }
  engine.render();
  EXPECT_EQ(renderer.stats().drawCalls, 3);
  EXPECT_EQ(target.pixels(), together);
}

TEST(TextTexels, EveryTexelEdgeComesBackWholeFromItsCoordinate) {
  // A text's picture is as large as its lines, any size. A renderer that
  // multiplies a coordinate by the side and truncates (in float, or fused
  // with a subtraction, i.e. exactly) must get the edge back, and sampling
  // at texel centres must not move.
  int wrong = 0;
  for (int size = 1; size <= 2100; ++size) {
    const float s = static_cast<float>(size);
    for (int n = 0; n <= size; ++n) {
      const float t = eng::TextLines::texelEdge(n, size);
      const double exact = static_cast<double>(t) * size;
      wrong += static_cast<int>(t * s) != n || exact < n || exact - n > 1e-3;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(TextDraw, WorldTextSitsOnItsObject) {
  text->gameObject().setActive(false);
  auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
  cam.orthographicSize = 3;  // 20 pixels per unit on 300x120
  cam.backgroundColor = eng::Color::black();
  auto& obj = engine.createObject("Sign");
  obj.setLocalPosition({4, 0, 0});  // -> pixel (230, 60)
  auto& label = obj.addComponent<eng::TextRenderer>("88");
  label.fontSize = 1.5f;
  label.alignment = eng::TextAlign::MiddleLeft;  // the text starts at the object
  engine.render();
  int left = 0;
  EXPECT_GT(litIn(40, 80, &left), 50);
  EXPECT_GE(left, 230);
  EXPECT_LT(left, 236);
  EXPECT_EQ(litIn(0, 40) + litIn(80, 120), 0);
}

}  // namespace
