// Sprites drawn by the software renderer land where the camera says,
// mirror with flipX and with the half turn about y, and stack by order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using eng::Pixel;

const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

// 32x32 pixels: left half red, right half blue.
std::shared_ptr<eng::Texture> redBlue() {
  std::vector<std::uint32_t> px(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) px[static_cast<std::size_t>(y * 32 + x)] = x < 16 ? 0xff0000ffu : 0x0000ffffu;
  return eng::Texture::fromPixels(32, 32, px);
}

// 320x160 output, camera at the origin with half-height 5: 16 pixels per
// unit, world (0, 0) at pixel (160, 80).
class SpriteDraw : public ::testing::Test {
 protected:
  SpriteDraw() {
    renderer.setDevice(&target.device());
    auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
    cam.orthographicSize = 5;
    cam.backgroundColor = eng::Color::black();
    sprite = eng::Sprite::whole("redblue", redBlue());
  }
  ~SpriteDraw() override { renderer.setDevice(nullptr); }

  eng::SpriteRenderer& place(eng::Vec3 at) {
    auto& obj = engine.createObject("Sprite");
    obj.setLocalPosition(at);
    return obj.addComponent<eng::SpriteRenderer>(&sprite);
  }
  void draw() { engine.render(); }

  eng::Engine engine;
  eng::OffscreenTarget target{320, 160};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Sprite sprite;
};

TEST_F(SpriteDraw, LandsWhereTheCameraMapsIt) {
  auto& r = place({2, 1, 0});
  draw();
  // Centre (2, 1) -> pixel (192, 64); one unit = 16 pixels.
  EXPECT_EQ(target.pixel(186, 64), kRed);
  EXPECT_EQ(target.pixel(197, 64), kBlue);
  EXPECT_EQ(target.pixel(182, 64), kBlack);  // just outside
  EXPECT_EQ(target.pixel(192, 54), kBlack);
  EXPECT_TRUE(r.isVisible());
  const eng::Vec2 s = eng::Camera::main(engine)->worldToScreen({2, 1, 0});
  EXPECT_FLOAT_EQ(s.x, 192);
  EXPECT_FLOAT_EQ(s.y, 64);
}

TEST_F(SpriteDraw, FlipXAndTheHalfTurnMirror) {
  place({-4, 0, 0}).flipX = true;
  auto& turned = place({4, 0, 0});
  turned.gameObject().setLocalRotation({0, 1, 0, 0});
  draw();
  for (int cx : {96, 224}) {
    EXPECT_EQ(target.pixel(cx - 5, 80), kBlue) << cx;
    EXPECT_EQ(target.pixel(cx + 5, 80), kRed) << cx;
  }
}

TEST_F(SpriteDraw, ScaleAndPivotSetTheDrawnBox) {
  sprite.pivot = {0, 0};  // bottom-left corner at the object
  auto& r = place({0, 0, 0});
  r.gameObject().setLocalScale({2, 1, 1});
  draw();
  EXPECT_FLOAT_EQ(r.drawSize().x, 2);
  EXPECT_EQ(target.pixel(161, 79), kRed);   // just right of and above the origin
  EXPECT_EQ(target.pixel(190, 79), kBlue);  // two units wide: blue from x = 176
  EXPECT_EQ(target.pixel(161, 81), kBlack);  // below the origin
}

TEST_F(SpriteDraw, HigherLayerAndOrderDrawOnTop) {
  eng::Sprite white = eng::Sprite::whole("white", eng::Texture::fromPixels(32, 32, std::vector<std::uint32_t>(1024, 0xffffffffu)));
  auto& back = place({0, 0, 0});
  auto& front = place({0.25f, 0, 0});
  front.sprite = &white;
  front.setColor({0, 1, 0, 1});
  back.sortingOrder = 5;  // drawn after `front` although created first
  draw();
  EXPECT_EQ(target.pixel(157, 80), kRed);
  front.sortingLayer = 1;  // a higher layer beats any order
  draw();
  EXPECT_EQ(target.pixel(157, 80), kGreen);
}

TEST_F(SpriteDraw, NeighbouringTilesLeaveNoSeamAtFractionalScales) {
  eng::Camera& cam = *eng::Camera::main(engine);
  cam.orthographicSize = 2.27f;  // 35.2 pixels per unit, as a 32-pixel tile on a big screen
  eng::Sprite white =
      eng::Sprite::whole("white", eng::Texture::fromPixels(32, 32, std::vector<std::uint32_t>(1024, 0xffffffffu)));
  for (int i = 0; i < 4; ++i) place({0.5f + static_cast<float>(i), 0.5f, 0}).sprite = &white;
  for (float shift = 0; shift < 1; shift += 0.09f) {  // the camera scrolls by fractions of a pixel
    cam.gameObject().setLocalPosition({shift, 0, 0});
    draw();
    const eng::Vec2 from = cam.worldToScreen({0.1f, 0.5f, 0}), to = cam.worldToScreen({3.9f, 0.5f, 0});
    for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x)
      ASSERT_EQ(target.pixel(x, static_cast<int>(from.y)), (Pixel{255, 255, 255, 255}))
          << "gap at x = " << x << " with the camera at " << shift;
  }
}

TEST_F(SpriteDraw, SpritesOutsideTheViewAreCulled) {
  auto& r = place({30, 0, 0});
  EXPECT_FALSE(r.isVisible());
  draw();
  EXPECT_EQ(renderer.stats().triangles, 0);
  r.gameObject().setLocalPosition({9.9f, 0, 0});
  EXPECT_TRUE(r.isVisible());
  draw();
  EXPECT_EQ(renderer.stats().triangles, 2);
}

}  // namespace
