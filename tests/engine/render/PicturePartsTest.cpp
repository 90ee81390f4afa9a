// A large picture drawn as its parts: clear cells left out, flat cells as
// plain colour (or left to the clear), the same pixels on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PictureParts.h"
#include "engine/render/RenderDevice.h"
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

// 256x96, a wall whose rows repeat every 8 (no cell of one colour), but
// for a window across rows 40 to 55 that does not.
std::vector<std::uint32_t> castleWall() {
  std::vector<std::uint32_t> px(256 * 96);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 256; ++x) {
      const bool window = y >= 40 && y < 56 && x >= 100 && x < 140;
      const std::uint32_t shade = window ? static_cast<std::uint32_t>((x * 5 + y * 3) % 7)
                                         : static_cast<std::uint32_t>((x * 7 + y % 8 * 3) % 5);
      px[static_cast<std::size_t>(y * 256 + x)] = (window ? 0x101828ffu : 0x30343cffu) + shade * 0x0b0a0900u;
    }
  return px;
}

// 64x48, clear but for two columns 6 pixels wide (x 13 to 18 and 50 to
// 55, the outer pixel of each side half see-through) from row 5 to 42.
std::vector<std::uint32_t> columns() {
  std::vector<std::uint32_t> px(64 * 48, 0);
  for (int y = 5; y < 43; ++y)
    for (int left : {13, 50})
      for (int x = left; x < left + 6; ++x)
        px[static_cast<std::size_t>(y * 64 + x)] = x == left || x == left + 5 ? 0x40302080u : 0x605040ffu + y * 0x100u;
  return px;
}

TEST(PictureParts, ASeeThroughPartShrinksToThePixelsThatShow) {
  const std::vector<std::uint8_t> px = bytes(columns());
  const eng::PictureParts cut = eng::cutPicture(px.data(), 64 * 4, 64, 48, 16);
  // The first column lies across two 16-pixel cells, both across three
  // rows of cells: drawn, only the columns' own pixels are.
  std::vector<eng::Rect> rects;
  for (const eng::PicturePart& p : cut.parts) {
    EXPECT_EQ(p.kind, Kind::SeeThrough);
    rects.push_back(p.rect);
  }
  EXPECT_EQ(rects, (std::vector<eng::Rect>{{13, 5, 6, 38}, {50, 5, 6, 38}}));
}

TEST(PictureParts, TheLongestRunOfRepeatingRowsIsTheBand) {
  const std::vector<std::uint8_t> wall = bytes(castleWall());
  // Rows 0 to 39 repeat every 8 (so do 56 to 95, no longer a run): the
  // band is 32 rows, a multiple of 8, and a row of margin either side.
  const eng::RepeatBand band = eng::findRepeatBand(wall.data(), 256 * 4, 256, 96);
  EXPECT_EQ(band.first, 0);
  EXPECT_EQ(band.length, 32);
  // Too short a run for a band of 32 rows and its margins.
  EXPECT_EQ(eng::findRepeatBand(wall.data(), 256 * 4, 256, 33).length, 0);
  const std::vector<std::uint8_t> hills = bytes(landscape());  // no run of 34 rows
  EXPECT_EQ(eng::findRepeatBand(hills.data(), 64 * 4, 64, 48).length, 0);
}

TEST(PictureParts, AWideWallReadsTheRowsThatRepeatFromTheBand) {
  const std::vector<std::uint32_t> wall = castleWall();
  const std::vector<std::uint8_t> px = bytes(wall);
  const eng::PictureParts cut = eng::cutPicture(px.data(), 256 * 4, 256, 96, 16);
  double area = 0, ownRows = 0;
  for (const eng::PicturePart& p : cut.parts) {
    EXPECT_EQ(p.kind, Kind::Opaque);
    area += p.rect.w * p.rect.h;
    if (p.sourceDy == 0) {
      if (p.rect.y + p.rect.h > 34) ownRows += p.rect.h - std::max(0.f, 34 - p.rect.y);
      continue;
    }
    // Every row read elsewhere holds the part's pixels, and so do the rows
    // just above and below it (a rounded edge may sample them).
    for (int y = static_cast<int>(p.rect.y) - 1; y <= static_cast<int>(p.rect.y + p.rect.h); ++y) {
      if (y < 0 || y >= 96) continue;
      const int from = y + static_cast<int>(p.sourceDy);
      ASSERT_GE(from, 0);
      ASSERT_LT(from, 34);  // inside the band and its margins
      for (int x = 0; x < 256; ++x)
        ASSERT_EQ(wall[static_cast<std::size_t>(y * 256 + x)], wall[static_cast<std::size_t>(from * 256 + x)])
            << "row " << y << " read from row " << from;
    }
  }
  EXPECT_EQ(area, 256.0 * 96);  // the slices still cover the wall once
  // Past the band only the window's rows and one row either side of them
  // are read where they are.
  EXPECT_EQ(ownRows, 18);
}

TEST(PictureParts, ARegionIsFlatOnlyWhenAllItsPixelsAreOneOpaqueColour) {
  // The landscape's sky (rows 0 to 15) is one colour; its crest is half clear.
  eng::Sprite picture = eng::Sprite::whole("landscape", eng::Texture::fromPixels(64, 48, landscape()), 1);
  std::uint32_t rgba = 0;
  EXPECT_TRUE(eng::flatColourOf(picture, {4, 2, 50, 12}, rgba));
  EXPECT_EQ(rgba, kSky);
  EXPECT_FALSE(eng::flatColourOf(picture, {4, 2, 50, 15}, rgba));  // reaches the clear rows
  EXPECT_FALSE(eng::flatColourOf(picture, {0, 24, 64, 8}, rgba));  // the see-through crest
  EXPECT_FALSE(eng::flatColourOf(picture, {0, 32, 8, 8}, rgba));   // striped ground
  EXPECT_FALSE(eng::flatColourOf(picture, {60, 0, 8, 8}, rgba));   // past the picture's edge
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
    look->partCell = 8;  // the landscape's bands are 8 rows tall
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
  look.partCell = 8;  // flat brick faces between the mortar
  ASSERT_GT(eng::partsOf(wall, 8).parts.size(), 2u);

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

// Draws what a device is handed as a GPU does: every pixel whose centre a
// triangle covers takes the texture coordinate interpolated there, the
// nearest texel of `picture` (the vertices are white) or the plain colour,
// blended over what is there when the call blends. A centre that falls on
// a texel edge to within rounding may show either texel on any GPU: such
// pixels are marked.
class GpuImage {
 public:
  GpuImage(int w, int h, const std::vector<std::uint32_t>& picture, int pw, int ph)
      : w_(w), h_(h), pw_(pw), ph_(ph), picture_(picture), px_(static_cast<std::size_t>(w * h), 0x000000ffu),
        onEdge_(px_.size(), false) {}

  void draw(const eng::Texture* texture, const std::vector<eng::DrawnVertex>& v, bool blends) {
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) triangle(texture != nullptr, v[i], v[i + 1], v[i + 2], blends);
  }
  const std::vector<std::uint32_t>& pixels() const { return px_; }
  bool onTexelEdge(std::size_t i) const { return onEdge_[i]; }

 private:
  static float edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  }
  void triangle(bool textured, const eng::DrawnVertex& a, const eng::DrawnVertex& b, const eng::DrawnVertex& c,
                bool blends) {
    const float area = edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (area == 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(w_, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(h_, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        // Centres never lie on the pixel-aligned outer edges; one on the
        // diagonal two triangles of a quad share gets the same value from both.
        const float wa = edge(b.x, b.y, c.x, c.y, cx, cy) / area, wb = edge(c.x, c.y, a.x, a.y, cx, cy) / area;
        const float wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        std::uint32_t src = static_cast<std::uint32_t>(a.r) << 24 | static_cast<std::uint32_t>(a.g) << 16 |
                            static_cast<std::uint32_t>(a.b) << 8 | a.a;
        if (textured) {
          const float u = wa * a.u + wb * b.u + wc * c.u, v = wa * a.v + wb * b.v + wc * c.v;
          const float su = u * static_cast<float>(pw_), sv = v * static_cast<float>(ph_);
          const auto near = [](float t) { return std::abs(t - std::round(t)) < 1e-3f; };
          onEdge_[static_cast<std::size_t>(y * w_ + x)] = near(su) || near(sv);
          const int tx = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(pw_))), 0, pw_ - 1);
          const int ty = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(ph_))), 0, ph_ - 1);
          src = picture_[static_cast<std::size_t>(ty * pw_ + tx)];  // white vertices: the texel as it is
        }
        std::uint32_t& dst = px_[static_cast<std::size_t>(y * w_ + x)];
        if (!blends) {
          dst = src | 0xffu;
          continue;
        }
        const std::uint32_t sa = src & 0xffu;
        std::uint32_t out = 0xffu;
        for (int shift : {24, 16, 8}) {
          const std::uint32_t s8 = src >> shift & 0xffu, d8 = dst >> shift & 0xffu;
          out |= (s8 * sa + d8 * (255 - sa) + 127) / 255 << shift;
        }
        dst = out;
      }
  }

  int w_, h_, pw_, ph_;
  const std::vector<std::uint32_t>& picture_;
  std::vector<std::uint32_t> px_;
  std::vector<bool> onEdge_;
};

struct MappingCase {
  const char* picture;
  int width, height;  ///< the output; the picture fills its height
  float offsetX, offsetY;  ///< where the picture stands, units
  bool flipX, flipY;
  int cell;
};

class PartsOnGpu : public ::testing::TestWithParam<MappingCase> {};

// On a device that draws pieces seamlessly, each part samples the picture
// exactly where the whole picture's quad does: cut edges fall on whole
// pixels, and the texture there is the whole quad's, not the cell edge's.
TEST_P(PartsOnGpu, ThePartsShowExactlyThePixelsOfTheWholePicture) {
  const MappingCase c = GetParam();
  const std::string name = c.picture;
  const bool wall = name == "bricks", castle = name == "castle";
  const int pw = castle ? 256 : wall ? 128 : 64, ph = castle ? 96 : 48;
  const std::vector<std::uint32_t> picture = castle           ? castleWall()
                                             : wall           ? bricks(pw, ph)
                                             : name == "columns" ? columns()
                                                                 : landscape();
  eng::Engine engine;
  eng::RenderDevice device(nullptr);
  eng::Renderer& renderer = engine.system<eng::Renderer>();
  renderer.setDevice(&device);
  renderer.setOutputSize({static_cast<float>(c.width), static_cast<float>(c.height)});
  auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
  cam.orthographicSize = static_cast<float>(ph) / 2;  // one picture pixel per unit
  cam.backgroundColor = eng::Color::black();
  eng::Sprite sprite = eng::Sprite::whole(c.picture, eng::Texture::fromPixels(pw, ph, picture), 1);
  auto& obj = engine.createObject("Picture");
  obj.setLocalPosition({c.offsetX, c.offsetY, 0});
  auto& look = obj.addComponent<eng::SpriteRenderer>(&sprite);
  look.flipX = c.flipX;
  look.flipY = c.flipY;
  look.partCell = c.cell;
  const auto drawn = [&] {
    GpuImage image(c.width, c.height, picture, pw, ph);
    device.setGeometrySink([&](const eng::Texture* t, const std::vector<eng::DrawnVertex>& v, bool blends) {
      image.draw(t, v, blends);
    });
    engine.render();
    device.setGeometrySink({});
    return image;
  };
  const GpuImage whole = drawn();
  look.drawMode = eng::SpriteRenderer::DrawMode::Parts;
  const GpuImage parts = drawn();
  ASSERT_GT(eng::partsOf(sprite, c.cell).parts.size(), 1u);
  std::size_t differ = 0, compared = 0;
  for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
    if (whole.onTexelEdge(i)) continue;
    ++compared;
    differ += whole.pixels()[i] != parts.pixels()[i];
  }
  EXPECT_GT(compared, whole.pixels().size() / 3);  // at 1.5 every other centre is on an edge
  EXPECT_EQ(differ, 0u);
  renderer.setDevice(nullptr);
}

// Scales of 1.5, 1.7 and 15 over 8, the picture standing between pixels
// (its corners are drawn snapped to them), mirrored either way.
INSTANTIATE_TEST_SUITE_P(Scales, PartsOnGpu,
                         ::testing::Values(MappingCase{"bricks", 96, 72, 0, 0, false, false, 8},
                                           MappingCase{"bricks", 120, 82, 0.37f, 0.19f, false, false, 8},
                                           MappingCase{"bricks", 160, 90, 0.61f, 0.05f, true, false, 8},
                                           MappingCase{"landscape", 160, 90, 0.37f, 0.19f, false, true, 16},
                                           MappingCase{"landscape", 96, 72, 0.21f, 0.13f, false, false, 8},
                                           MappingCase{"landscape", 120, 82, 0.5f, 0, true, true, 8},
                                           MappingCase{"landscape", 160, 90, 0.83f, 0.31f, false, true, 8},
                                           MappingCase{"landscape", 120, 82, 0.5f, 0, true, false, 16},
                                           MappingCase{"castle", 384, 144, 0, 0, false, false, 16},
                                           MappingCase{"castle", 300, 163, 0.37f, 0.19f, false, true, 16},
                                           MappingCase{"castle", 480, 180, 0.61f, 0.45f, true, false, 16},
                                           MappingCase{"columns", 96, 72, 0, 0, false, false, 16},
                                           MappingCase{"columns", 120, 82, 0.37f, 0.19f, true, false, 16},
                                           MappingCase{"columns", 160, 90, 0.61f, 0.05f, false, true, 16}));

}  // namespace
