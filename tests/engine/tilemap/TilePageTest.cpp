// A map's tile layers draw from a page of only the tiles they use: each
// tile's pixels on the page are the tile's pixels on the picture, and the
// page is smaller than the picture unless nothing would be saved.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TilePage.h"
#include "tests/engine/assets/TempDataRoot.h"

namespace {

using eng::tmx::PixelRect;

// The picture is 64 by 48 pixels, 48 tiles in all, so both coordinates fit in one byte each in
// pixelAt.
constexpr int kTile = 8, kColumns = 8, kRows = 6;

// Every pixel of the picture different: its colour says where it is, and
// the alpha channel varies too.
std::uint32_t pixelAt(int x, int y) {
  // Packed with red in the lowest byte: y, then x, then a mix of both that the modulo keeps within
  // one byte. Pixel (3,2) gives 0xff170302, as 3 * 7 + 2 is 23, or 0x17.
  return 0xff000000u | (static_cast<std::uint32_t>(x) << 8) | static_cast<std::uint32_t>(y) |
         (static_cast<std::uint32_t>((x * 7 + y) % 200) << 16);
}

// Returns the pixels row by row without padding, so pixel (x, y) is at y * w + x. The sizes are
// set only inside the callback, so callers give them a starting value.
std::vector<std::uint32_t> readAll(eng::Texture& t, int& w, int& h) {
  std::vector<std::uint32_t> out;
  EXPECT_TRUE(t.readPixels([&](const std::uint8_t* rgba, int pitch, int pw, int ph) {
    w = pw;
    h = ph;
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) {
        // Rows are stepped by pitch, which counts bytes and may be more than pw * 4.
        const std::uint8_t* p = rgba + y * pitch + x * 4;
        // Widened to 32 unsigned bits before shifting, since an alpha of 255 shifted by 24 would
        // overflow a signed int.
        out.push_back(std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0]);
      }
  }));
  return out;
}

class TilePage : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kColumns * kTile, kRows * kTile, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const std::uint32_t c = pixelAt(x, y);
        auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = c & 0xff;
        p[1] = (c >> 8) & 0xff;
        p[2] = (c >> 16) & 0xff;
        // The pixel loses only its alpha and keeps its colour bytes, so the test can tell whether
        // colour under full transparency survives.
        p[3] = static_cast<std::uint8_t>(x == 3 && y == 2 ? 0 : 255);  // one clear pixel
      }
    picture.path = (data.path() / "tiles.png").string();
    picture.width = s->w;
    picture.height = s->h;
    std::string error;
    ASSERT_TRUE(eng::SavePng(s, picture.path, error)) << error;
    SDL_FreeSurface(s);
  }
  // Turns a tile position into pixels: tile(3, 2) is {24, 16, 8, 8}.
  static PixelRect tile(int column, int row) { return {column * kTile, row * kTile, kTile, kTile}; }

  test::TempDataRoot data{"tilepage"};
  eng::tmx::Image picture;
};

TEST_F(TilePage, TheUsedTilesArePlacedPixelForPixelOnASmallerPage) {
  eng::tilemap::TilePage page;
  // Five uses but four different tiles: tile(0, 0) comes twice and holds the clear pixel, and
  // tile(7, 5) touches the picture's far corner.
  const std::vector<PixelRect> used = {tile(0, 0), tile(7, 5), tile(3, 2), tile(0, 0), tile(5, 1)};
  for (const PixelRect& r : used) page.use(r);
  auto texture = page.build(picture);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), page.width());
  EXPECT_EQ(texture->height(), page.height());
  // Four tiles need 256 pixels; the page must stay under 512, while the whole picture has 3072.
  EXPECT_LT(page.width() * page.height(), 4 * kTile * kTile * 2) << "four tiles, nearly square";

  int w = 0, h = 0;
  const std::vector<std::uint32_t> pixels = readAll(*texture, w, h);
  ASSERT_EQ(w, page.width());
  ASSERT_EQ(h, page.height());
  std::vector<PixelRect> places;
  for (const PixelRect& from : used) {
    const PixelRect to = page.placed(from);
    places.push_back(to);
    // These bounds are asserted first because the index below would otherwise run past the end of
    // pixels.
    ASSERT_LE(to.x + to.width, w);
    ASSERT_LE(to.y + to.height, h);
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        const int px = from.x + x, py = from.y + y;
        const std::uint32_t want = px == 3 && py == 2 ? pixelAt(px, py) & 0x00ffffffu : pixelAt(px, py);
        ASSERT_EQ(pixels[static_cast<std::size_t>((to.y + y) * w + to.x + x)], want)
            << "tile at " << from.x << "," << from.y << ", pixel " << x << "," << y;
      }
  }
  EXPECT_EQ(places[0], places[3]) << "one place per tile";
  EXPECT_NE(places[0], places[1]);
  EXPECT_NE(places[1], places[2]);
}

TEST_F(TilePage, ThePictureItselfWhenAPageWouldSaveNothingOrTilesDiffer) {
  // With all 48 tiles used a page could not be smaller, so build gives the picture and placed
  // returns its argument unchanged.
  eng::tilemap::TilePage all;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) all.use(tile(column, row));
  auto whole = all.build(picture);
  EXPECT_EQ(whole->path(), picture.path);
  EXPECT_EQ(all.placed(tile(2, 3)), tile(2, 3));

  eng::tilemap::TilePage uneven;
  uneven.use(tile(1, 1));
  // One 16 by 8 rectangle beside an 8 by 8 one is enough to rule out a page, though only a small
  // part of the picture is used.
  uneven.use({0, 0, 2 * kTile, kTile});
  EXPECT_EQ(uneven.build(picture)->path(), picture.path);
  EXPECT_EQ(uneven.placed(tile(1, 1)), tile(1, 1));
}

}  // namespace
