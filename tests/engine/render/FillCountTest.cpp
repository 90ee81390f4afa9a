// The renderer counts the pixels each frame fills (its overdraw factor):
// every triangle's area clipped to where it is drawn, over the output.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TileLayerRenderer.h"

namespace {

using eng::RenderBatch;
using eng::Vec2;

struct TriangleCase {
  const char* what;
  Vec2 a, b, c;
  double area;
};

TEST(ClippedTriangleArea, IsTheAreaOfThePartInsideTheClip) {
  const eng::Rect clip{0, 0, 100, 50};
  const TriangleCase cases[] = {
      {"inside", {10, 10}, {30, 10}, {10, 30}, 200},
      {"either winding", {10, 10}, {10, 30}, {30, 10}, 200},
      {"wholly outside", {-40, 0}, {-10, 0}, {-10, 20}, 0},
      {"touching an edge from outside", {100, 0}, {120, 0}, {100, 20}, 0},
      {"cut by the left edge", {-10, 0}, {10, 0}, {-10, 20}, 50},  // 200 less the 150 left of x = 0
      {"over the whole clip", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 5000},
      {"cut at a corner", {90, 40}, {110, 40}, {90, 60}, 100},  // the 10 x 10 square left of the slope
  };
  for (const TriangleCase& t : cases)
    EXPECT_NEAR(RenderBatch::clippedTriangleArea(t.a, t.b, t.c, clip), t.area, 1e-3) << t.what;
}

// 320x160 output, camera at the origin with half-height 5: 16 pixels per
// unit, the view 20 x 10 units.
class FillCount : public ::testing::Test {
 protected:
  FillCount() {
    renderer.setDevice(&device);
    renderer.setOutputSize({320, 160});
    auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
    cam.orthographicSize = 5;
    white = eng::Sprite::whole("white", eng::Texture::fromPixels(16, 16, std::vector<std::uint32_t>(256, ~0u)));
    white.pixelsPerUnit = 16;  // one unit
  }
  ~FillCount() override { renderer.setDevice(nullptr); }

  eng::SpriteRenderer& place(eng::Vec3 at, eng::Vec3 scale) {
    auto& obj = engine.createObject("Sprite");
    obj.setLocalPosition(at);
    obj.setLocalScale(scale);
    return obj.addComponent<eng::SpriteRenderer>(&white);
  }
  double overdraw() {
    engine.render();
    return renderer.stats().overdraw;
  }

  eng::Engine engine;
  eng::RenderDevice device{nullptr};  // counts, draws nothing
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  eng::Sprite white;
};

TEST_F(FillCount, AScreenSizedSpriteFillsOneScreenAndEachLayerAddsItsShare) {
  place({0, 0, 0}, {20, 10, 1});
  EXPECT_NEAR(overdraw(), 1.0, 1e-3);
  place({0, 0, 0}, {10, 10, 1});  // the left half and the right half
  EXPECT_NEAR(overdraw(), 1.5, 1e-3);
}

TEST_F(FillCount, OnlyThePartOnTheOutputCounts) {
  place({10, 0, 0}, {20, 10, 1});  // its left half covers the view's right half
  EXPECT_NEAR(overdraw(), 0.5, 1e-3);
  place({0, 20, 0}, {20, 10, 1});  // far above: culled
  EXPECT_NEAR(overdraw(), 0.5, 1e-3);
}

TEST_F(FillCount, ALetterboxedViewCountsOnlyInsideItsPicture) {
  // A square view on a 2:1 output is drawn as the middle 160x160 pixels.
  eng::Camera& cam = *eng::Camera::main(engine);
  cam.setOrthographicProjection(-5, 5, -5, 5);
  place({0, 0, 0}, {40, 10, 1});  // four times wider than the view
  EXPECT_NEAR(overdraw(), 0.5, 1e-3);
}

TEST_F(FillCount, ARunWithoutADeviceCountsAFrameAsIfDrawnAtTheSizeAsked) {
  place({0, 0, 0}, {20, 10, 1});
  renderer.setDevice(nullptr);
  const eng::RenderStats counted = renderer.countFrame({320, 160});
  EXPECT_NEAR(counted.overdraw, 1.0, 1e-3);
  EXPECT_EQ(counted.triangles, 2);
  EXPECT_EQ(renderer.device(), nullptr);
  EXPECT_EQ(renderer.outputSize(), (Vec2{320, 160}));
}

// A tile layer of one row from x = -20.5 (view: -10 .. 10), so column c
// spans c - 20.5 .. c - 19.5.
class TileCulling : public FillCount {
 protected:
  TileCulling() {
    auto& obj = engine.createObject("Tiles");
    obj.setLocalPosition({-20.5f, 0.5f, 0});
    layer = &obj.addComponent<eng::TileLayerRenderer>();
    layer->width = 40;
    layer->height = 1;
    layer->textures.push_back(white.page);
  }
  void only(int column) {
    layer->cells.clear();
    eng::TileLayerRenderer::Cell cell;
    cell.column = column;
    layer->cells.push_back(cell);
  }
  eng::TileLayerRenderer* layer = nullptr;
};

TEST_F(TileCulling, ATileOffTheViewIsNotDrawnAndOneOnItsEdgeIs) {
  struct Case {
    int column;
    bool drawn;
  };
  const Case cases[] = {{5, false}, {9, false}, {10, true}, {20, true}, {30, true}, {31, false}, {35, false}};
  for (const Case& c : cases) {
    only(c.column);
    engine.render();
    EXPECT_EQ(renderer.stats().triangles, c.drawn ? 2 : 0) << "tile at column " << c.column;
  }
}

TEST_F(FillCount, ASpriteOffTheViewIsNotDrawnAndOneOnItsEdgeIs) {
  auto& s = place({0, 0, 0}, {1, 1, 1});
  struct Case {
    float x;  ///< the sprite spans x - 0.5 .. x + 0.5
    bool drawn;
  };
  const Case cases[] = {{-11, false}, {-10.4f, true}, {0, true}, {10.4f, true}, {10.6f, false}, {14, false}};
  for (const Case& c : cases) {
    s.gameObject().setLocalPosition({c.x, 0, 0});
    engine.render();
    EXPECT_EQ(renderer.stats().triangles, c.drawn ? 2 : 0) << "sprite at x " << c.x;
  }
}

}  // namespace
