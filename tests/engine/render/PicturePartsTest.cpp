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

  eng::Engine engine;
  eng::OffscreenTarget target{96, 72};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Camera* cam = nullptr;
  eng::Sprite picture;
  eng::SpriteRenderer* look = nullptr;
};

TEST_F(PartsDrawing, ThePartsShowTheSamePixelsAsTheWholePictureAndFillLess) {
  const std::vector<eng::Pixel> whole = draw();
  const double wholeFill = renderer.stats().overdraw;
  look->drawMode = eng::SpriteRenderer::DrawMode::Parts;
  EXPECT_EQ(draw(), whole);
  const double partsFill = renderer.stats().overdraw;
  EXPECT_NEAR(partsFill, wholeFill * 40 / 48, 0.02);  // the 8 clear rows are not filled
  look->clearBehind = true;                           // the sky is the clear colour
  EXPECT_EQ(draw(), whole);
  EXPECT_NEAR(renderer.stats().overdraw, wholeFill * 24 / 48, 0.02);
}

TEST_F(PartsDrawing, OnlyTheClearColourIsLeftToTheClear) {
  look->drawMode = eng::SpriteRenderer::DrawMode::Parts;
  look->clearBehind = true;
  cam->backgroundColor = eng::Color::black();  // not the sky: the sky is drawn
  const std::vector<eng::Pixel> shot = draw();
  EXPECT_EQ(shot[static_cast<std::size_t>(5 * 96 + 40)], (eng::Pixel{0x5c, 0xc4, 0xf2, 255}));
  EXPECT_NEAR(renderer.stats().overdraw, 40.0 / 48, 0.02);
}

}  // namespace
