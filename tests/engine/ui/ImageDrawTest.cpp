// Interface images on the software renderer: fills and nine-slice.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Pixel;
const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class ImageDraw : public ::testing::Test {
 protected:
  ImageDraw() {
    renderer.setDevice(&target.device());
    auto& root = engine.createObject("Canvas");
    root.addComponent<eng::Canvas>().scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
    auto& o = engine.createObject("Image", &root);
    // 100x100 centred on the 200x200 screen: x, y in 50..150.
    o.addComponent<eng::RectTransform>().sizeDelta = {100, 100};
    image = &o.addComponent<eng::Image>();
    image->setColor({1, 0, 0, 1});
  }
  ~ImageDraw() override { renderer.setDevice(nullptr); }
  void draw() { engine.render(); }
  /// An 8x8 nine-slice sprite on the image: a 2-pixel frame (its colour
  /// by position) round a middle of one colour, untinted.
  void useFrame(std::uint32_t (*frameAt)(int x, int y), std::uint32_t middle) {
    std::vector<std::uint32_t> px(64);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        px[static_cast<std::size_t>(y * 8 + x)] = (x < 2 || y < 2 || x >= 6 || y >= 6) ? frameAt(x, y) : middle;
    frame = eng::Sprite::whole("frame", eng::Texture::fromPixels(8, 8, px));
    frame.border = {2, 2, 2, 2};
    image->sprite = &frame;
    image->setColor(eng::Color::white());
  }
  bool lit(int x, int y) const { return target.pixel(x, y) != kBlack; }

  eng::Engine engine;
  eng::OffscreenTarget target{200, 200};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Image* image = nullptr;
  eng::Sprite frame;
};

TEST_F(ImageDraw, HorizontalFillCoversItsShareFromTheLeft) {
  image->type = eng::Image::Type::Filled;
  image->fillAmount = 0.3f;
  draw();
  EXPECT_TRUE(lit(55, 100));
  EXPECT_TRUE(lit(78, 100));
  EXPECT_FALSE(lit(82, 100));
  EXPECT_FALSE(lit(145, 100));
  image->fillFromRight = true;
  draw();
  EXPECT_FALSE(lit(55, 100));
  EXPECT_TRUE(lit(145, 100));
}

struct RadialCase {
  float amount;
  bool topRight, bottomRight, bottomLeft, topLeft;
};

class RadialFill : public ImageDraw, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFill, SweepsClockwiseFromTheTop) {
  image->type = eng::Image::Type::Filled;
  image->fillMethod = eng::Image::FillMethod::Radial360;
  image->fillAmount = GetParam().amount;
  draw();
  EXPECT_EQ(lit(125, 75), GetParam().topRight);
  EXPECT_EQ(lit(125, 125), GetParam().bottomRight);
  EXPECT_EQ(lit(75, 125), GetParam().bottomLeft);
  EXPECT_EQ(lit(75, 75), GetParam().topLeft);
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialFill,
                         ::testing::Values(RadialCase{0, false, false, false, false},
                                           RadialCase{0.25f, true, false, false, false},
                                           RadialCase{0.5f, true, true, false, false},
                                           RadialCase{0.75f, true, true, true, false},
                                           RadialCase{1, true, true, true, true}));

TEST_F(ImageDraw, NineSliceKeepsTheCornersAndSimpleStretchesThem) {
  // A 2-pixel blue frame round a red centre.
  useFrame([](int, int) { return 0x0000ffffu; }, 0xff0000ffu);
  image->type = eng::Image::Type::Sliced;
  draw();
  EXPECT_EQ(target.pixel(51, 51), kBlue);
  EXPECT_EQ(target.pixel(54, 54), kRed);     // corners stay 2 pixels
  EXPECT_EQ(target.pixel(148, 100), kBlue);  // right edge
  EXPECT_EQ(target.pixel(100, 100), kRed);

  image->type = eng::Image::Type::Simple;
  draw();
  EXPECT_EQ(target.pixel(54, 54), kBlue);  // stretched 12.5 times: the frame is 25 pixels
  EXPECT_EQ(target.pixel(80, 80), kRed);
}

// A nine-slice sprite whose middle is one opaque colour: on a window's
// device the middle is a plain opaque fill of that colour and the frame
// stays textured; untinted, the pixels are the texture's.
TEST_F(ImageDraw, APlainMiddleIsFilledWithItsColourAndTheFrameStaysTextured) {
  useFrame([](int x, int y) { return (x + y) % 2 ? 0x0000ffffu : 0x2040a0ffu; }, 0xc01020ffu);
  image->type = eng::Image::Type::Sliced;
  draw();
  EXPECT_EQ(target.pixel(100, 100), (Pixel{0xc0, 0x10, 0x20, 255}));
  EXPECT_EQ(target.pixel(50, 50), (Pixel{0x20, 0x40, 0xa0, 255}));  // the frame's own texels
  EXPECT_EQ(target.pixel(51, 50), kBlue);

  struct Call {
    bool textured, blends;
    std::vector<eng::DrawnVertex> v;
  };
  std::vector<Call> calls;
  eng::RenderDevice counting(nullptr);
  counting.setGeometrySink([&](const eng::Texture* t, const std::vector<eng::DrawnVertex>& v, bool blends) {
    calls.push_back({t != nullptr, blends, v});
  });
  renderer.setDevice(&counting);
  renderer.setOutputSize({200, 200});
  draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[0].textured);
  EXPECT_FALSE(calls[0].blends);
  ASSERT_EQ(calls[0].v.size(), 6u);  // one quad: the middle, 52..148 on either axis
  for (const eng::DrawnVertex& v : calls[0].v) {
    EXPECT_TRUE(v.x == 52 || v.x == 148) << v.x;
    EXPECT_TRUE(v.y == 52 || v.y == 148) << v.y;
    EXPECT_EQ((std::vector<int>{v.r, v.g, v.b, v.a}), (std::vector<int>{0xc0, 0x10, 0x20, 255}));
  }
  EXPECT_TRUE(calls[1].textured);
  EXPECT_EQ(calls[1].v.size(), 8u * 6);  // the frame's eight quads

  // Tinted, or with a middle of more than one colour, it is sampled as before.
  calls.clear();
  image->setColor({1, 1, 1, 0.5f});
  draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].v.size(), 9u * 6);
  renderer.setDevice(&target.device());
}

TEST_F(ImageDraw, GroupAlphaFadesAndHidingRemovesTheSubtree) {
  auto& group = image->gameObject().parent()->addComponent<eng::CanvasGroup>();
  group.alpha = 0.5f;
  draw();
  EXPECT_NEAR(target.pixel(100, 100).r, 128, 2);
  image->gameObject().parent()->setActive(false);
  draw();
  EXPECT_EQ(target.pixel(100, 100), kBlack);
}

}  // namespace
