// World drawing that occludes (a picture's solid parts, rows of opaque
// tiles) hides what is drawn before it: the hidden part is not filled and
// the screen shows the same pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TileLayerRenderer.h"

namespace {

using eng::Pixel;

std::shared_ptr<eng::Texture> solid(int w, int h, std::uint32_t rgba) {
  return eng::Texture::fromPixels(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), rgba));
}

// 160x160 output, 10 x 10 units at 16 pixels a unit; a red picture over
// the whole view at the back.
class Occlusion : public ::testing::Test {
 protected:
  Occlusion() {
    renderer.setDevice(&target.device());
    auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
    cam.orthographicSize = 5;
    cam.backgroundColor = eng::Color::black();
    red = eng::Sprite::whole("red", solid(10, 10, 0xff0000ffu), 1);
    back = &engine.createObject("Back").addComponent<eng::SpriteRenderer>(&red);
    back->drawMode = eng::SpriteRenderer::DrawMode::Parts;
    back->sortingOrder = -1;
  }
  ~Occlusion() override { renderer.setDevice(nullptr); }

  std::vector<Pixel> draw() {
    engine.render();
    return target.pixels();
  }
  /// What the frame fills on a window's device (the software target draws
  /// cut pictures whole).
  eng::RenderStats counted() { return renderer.countFrame({160, 160}); }

  eng::Engine engine;
  eng::OffscreenTarget target{160, 160};
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Sprite red;
  eng::SpriteRenderer* back = nullptr;
};

TEST_F(Occlusion, AnOpaquePictureInFrontHidesThePartOfThePictureBehindIt) {
  // In front: the lower half of the view, blue.
  eng::Sprite blue = eng::Sprite::whole("blue", solid(10, 5, 0x0000ffffu), 1);
  auto& front = engine.createObject("Front").addComponent<eng::SpriteRenderer>(&blue);
  front.gameObject().setLocalPosition({0, -2.5f, 0});
  front.drawMode = eng::SpriteRenderer::DrawMode::Parts;
  const std::vector<Pixel> whole = draw();
  EXPECT_NEAR(counted().overdraw, 1.5, 0.01);
  front.occludes = true;
  EXPECT_EQ(draw(), whole);
  EXPECT_NEAR(counted().overdraw, 1.0, 0.01);
  front.setColor({1, 1, 1, 0.5f});  // see-through now: hides nothing
  draw();
  EXPECT_NEAR(counted().overdraw, 1.5, 0.01);
}

TEST_F(Occlusion, RowsOfOpaqueTilesHideWhatIsBehindThemAndSeeThroughTilesDoNot) {
  auto& obj = engine.createObject("Tiles");
  obj.setLocalPosition({-5, -3, 0});  // rows 0 and 1 are the view's two bottom rows of units
  auto& tiles = obj.addComponent<eng::TileLayerRenderer>();
  tiles.width = 10;
  tiles.height = 2;
  tiles.textures = {solid(16, 16, 0x00ff00ffu), solid(16, 16, 0x00ff0080u)};
  for (int column = 0; column < 10; ++column)
    for (int row = 0; row < 2; ++row) {
      eng::TileLayerRenderer::Cell c;
      c.column = column;
      c.row = row;
      c.texture = row == 0 && column >= 5 ? 1 : 0;  // half the top row is see-through
      const eng::Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      std::copy(uv, uv + 4, c.uv);
      tiles.cells.push_back(c);
    }
  std::sort(tiles.cells.begin(), tiles.cells.end(),
            [](const auto& a, const auto& b) { return a.column < b.column; });
  tiles.occludes = false;
  const std::vector<Pixel> whole = draw();
  EXPECT_NEAR(counted().overdraw, 1.2, 0.01);
  tiles.occludes = true;
  EXPECT_EQ(draw(), whole);
  // Fifteen of the twenty tiles are opaque: 15 tiles of the picture are not drawn.
  EXPECT_NEAR(counted().overdraw, 1.2 - 0.15, 0.01);
}

}  // namespace
