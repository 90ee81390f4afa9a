// A large picture drawn as its parts: clear cells left out, flat cells as
// plain colour (or left to the clear), the same pixels on the screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PictureParts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using Kind = eng::PicturePart::Kind;

constexpr std::uint32_t kSky = 0x5cc4f2ffu, kHill = 0x2e8b3affu;

// 64x48, rows from the top: 16 of sky, 8 of clear, 8 of hills with a
// see-through crest (every other pixel clear), 16 of striped ground.
std::vector<std::uint32_t> landscape() {
  std::vector<std::uint32_t> px(64 * 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      std::uint32_t& p = px[static_cast<std::size_t>(y * 64 + x)];
      if (y < 16) p = kSky;
      else if (y < 24) p = 0;
      else if (y < 32) p = (x + y) % 2 ? kHill : 0;
      else p = x % 4 < 2 ? 0x8b5a2bffu : 0x6b3a1bffu;
    }
  return px;
}

std::vector<std::uint8_t> bytes(const std::vector<std::uint32_t>& px) {
  std::vector<std::uint8_t> b;
  for (std::uint32_t p : px)
    for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<std::uint8_t>(p >> shift));
  return b;
}

TEST(PictureParts, CellsAreSortedIntoKindsAndJoinedIntoRectangles) {
  const std::vector<std::uint8_t> px = bytes(landscape());
  const eng::PictureParts cut = eng::cutPicture(px.data(), 64 * 4, 64, 48);
  ASSERT_TRUE(cut.read);
  // The sky band is one flat rectangle, the clear rows nothing, the crest
  // one see-through strip, the ground one opaque block.
  ASSERT_EQ(cut.parts.size(), 3u);
  const eng::PicturePart* byKind[3] = {};
  for (const eng::PicturePart& p : cut.parts) byKind[static_cast<int>(p.kind)] = &p;
  ASSERT_TRUE(byKind[0] && byKind[1] && byKind[2]);
  EXPECT_EQ(byKind[static_cast<int>(Kind::Flat)]->rect, (eng::Rect{0, 0, 64, 16}));
  EXPECT_EQ(byKind[static_cast<int>(Kind::Flat)]->rgba, kSky);
  EXPECT_EQ(byKind[static_cast<int>(Kind::SeeThrough)]->rect, (eng::Rect{0, 24, 64, 8}));
  EXPECT_EQ(byKind[static_cast<int>(Kind::Opaque)]->rect, (eng::Rect{0, 32, 64, 16}));
}

// The picture over a 96x72 output at 1.5 pixels per picture pixel, as the
// game draws its backgrounds.
class PartsDrawing : public ::testing::Test {
 protected:
  PartsDrawing() {
    renderer.setDevice(&target.device());
    cam = &engine.createObject("Camera").addComponent<eng::Camera>();
    cam->orthographicSize = 24;  // 48 units tall: one picture pixel per unit
    cam->backgroundColor = eng::Color::rgba8(0x5c, 0xc4, 0xf2);
    picture = eng::Sprite::whole("landscape", eng::Texture::fromPixels(64, 48, landscape()), 1);
    look = &engine.createObject("Back").addComponent<eng::SpriteRenderer>(&picture);
  }
  ~PartsDrawing() override { renderer.setDevice(nullptr); }

  std::vector<eng::Pixel> draw() {
    engine.render();
    return target.pixels();
  }
  /// What the frame fills on a window's device (the software target draws
  /// the picture whole).
  double counted() { return renderer.countFrame({96, 72}).overdraw; }

  eng::Engine engine;
  eng::OffscreenTarget target{96, 72};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Camera* cam = nullptr;
  eng::Sprite picture;
  eng::SpriteRenderer* look = nullptr;
};

TEST_F(PartsDrawing, ThePartsShowTheSamePixelsAsTheWholePictureAndFillLess) {
  const std::vector<eng::Pixel> whole = draw();
  const double wholeFill = counted();
  look->drawMode = eng::SpriteRenderer::DrawMode::Parts;
  EXPECT_EQ(draw(), whole);
  const double partsFill = counted();
  EXPECT_NEAR(partsFill, wholeFill * 40 / 48, 0.02);  // the 8 clear rows are not filled
  look->clearBehind = true;                           // the sky is the clear colour
  EXPECT_EQ(draw(), whole);
  EXPECT_NEAR(counted(), wholeFill * 24 / 48, 0.02);
}

TEST_F(PartsDrawing, OnlyTheClearColourIsLeftToTheClear) {
  look->drawMode = eng::SpriteRenderer::DrawMode::Parts;
  look->clearBehind = true;
  cam->backgroundColor = eng::Color::black();  // not the sky: the sky is drawn
  const std::vector<eng::Pixel> shot = draw();
  EXPECT_EQ(shot[static_cast<std::size_t>(5 * 96 + 40)], (eng::Pixel{0x5c, 0xc4, 0xf2, 255}));
  EXPECT_NEAR(counted(), 40.0 / 48, 0.02);
}

// A wall of 16x16 bricks (8-pixel cells: inside a brick flat, along the
// mortar opaque), each brick's face shaded, so flat and opaque parts meet
// along every cell edge.
std::vector<std::uint32_t> bricks(int w, int h) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int shifted = x + (y / 16 % 2) * 8;
      const bool mortar = y % 16 == 15 || shifted % 16 == 15;
      const std::uint32_t face = (shifted / 16 + y / 16) % 3 == 0 ? 0x8a8f99ffu : 0x767b86ffu;
      px[static_cast<std::size_t>(y * w + x)] = mortar ? 0x3c3f47ffu : face;
    }
  return px;
}

struct SeamCase {
  int width, height;  ///< the output; the wall fills its height
};

class PartsOnSoftware : public ::testing::TestWithParam<SeamCase> {};

TEST_P(PartsOnSoftware, AScaledWallShowsExactlyThePixelsOfTheWholePictureAndTheCountStaysThePartsOne) {
  const SeamCase c = GetParam();
  eng::Engine engine;
  eng::OffscreenTarget target{c.width, c.height};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  renderer.setDevice(&target.device());
  auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
  cam.orthographicSize = 24;  // 48 units tall: one picture pixel per unit
  cam.backgroundColor = eng::Color::black();
  eng::Sprite wall = eng::Sprite::whole("wall", eng::Texture::fromPixels(128, 48, bricks(128, 48)), 1);
  auto& look = engine.createObject("Wall").addComponent<eng::SpriteRenderer>(&wall);
  ASSERT_GT(eng::partsOf(wall).parts.size(), 2u);

  engine.render();
  const std::vector<eng::Pixel> whole = target.pixels();
  const double wholeFill = renderer.countFrame({static_cast<float>(c.width), static_cast<float>(c.height)}).overdraw;
  look.drawMode = eng::SpriteRenderer::DrawMode::Parts;
  look.clearBehind = true;
  cam.backgroundColor = eng::Color::rgba8(0x8a, 0x8f, 0x99);  // the lighter faces are left to the clear
  engine.render();
  EXPECT_EQ(target.pixels(), whole);
  // A window's device draws the parts: the lighter faces are not filled.
  EXPECT_LT(renderer.countFrame({static_cast<float>(c.width), static_cast<float>(c.height)}).overdraw,
            wholeFill * 0.95);
  renderer.setDevice(nullptr);
}

// Scales of 1.5, 1.7 and 15 over 8 (a phone's 1280x720 over a 384-pixel-tall view).
INSTANTIATE_TEST_SUITE_P(Scales, PartsOnSoftware,
                         ::testing::Values(SeamCase{96, 72}, SeamCase{120, 82}, SeamCase{160, 90}));

}  // namespace
