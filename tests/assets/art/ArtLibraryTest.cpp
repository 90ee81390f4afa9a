// The text sprite format: palettes, parts, frame variants and swaps.
#include <gtest/gtest.h>

#include "tools/artgen/ArtLibrary.h"

namespace {

// The pixel positions checked below are counted from these grids, from zero, with x to the right
// and y downwards. Changing a grid, a put or a shift means changing those numbers too.
const char* kSource = R"(
# two palettes, the second a swap of the first
palette base
  o 101010
  a ff0000
  b 00ff00
end
palette alt : base
  a 0000ff
end

part dot
a
end

sprite thing/idle_0 palette=base pivot=0.5,0
.....
.aab.
.....
end

sprite thing/idle_1
from thing/idle_0
put dot 3 0
shift 0 1
end

sprite thing/outlined palette=base size=5x3
put dot 2 1
outline o
end

swap thing/idle thing/alt_idle palette=alt
)";

// Parses and renders in one go for the tests that expect no mistakes; an error from either step
// reaches the test as an exception.
art::SpriteBook render(const std::string& text) {
  art::ArtLibrary lib;
  lib.parse(text, "test.art");
  art::SpriteBook book;
  lib.render(book);
  return book;
}

// These repeat the palette entries of the source in decimal: 101010 there is 16, 16, 16 here.
const art::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kOutline{16, 16, 16, 255};

TEST(ArtLibrary, DrawsGridsWithTheirPaletteAndPivot) {
  auto book = render(kSource);
  const auto& s = book.get("thing/idle_0");
  EXPECT_EQ(s.image.width(), 5);
  EXPECT_EQ(s.image.height(), 3);
  EXPECT_EQ(s.image.at(1, 1), kRed);
  EXPECT_EQ(s.image.at(3, 1), kGreen);
  EXPECT_FALSE(s.image.at(0, 0).opaque());
  EXPECT_FLOAT_EQ(s.pivotY, 0.0f);
}

// The variant names no palette, so its red pixels also show that it took over the one of idle_0.
TEST(ArtLibrary, VariantStartsFromAnotherSpriteAndKeepsItsPalette) {
  auto book = render(kSource);
  const auto& img = book.get("thing/idle_1").image;
  // The base moved down one row and the dot landed at (3, 0) before the shift.
  EXPECT_EQ(img.at(1, 2), kRed);
  // Without the dot, the shift would leave (3, 1) empty; red here shows that the dot was drawn
  // first and then moved along with the base.
  EXPECT_EQ(img.at(3, 1), kRed);
  // This cell now holds what was at (1, 0), an empty one, so the shift moves pixels instead of
  // leaving a copy behind.
  EXPECT_FALSE(img.at(1, 1).opaque());
}

TEST(ArtLibrary, OutlineSurroundsFilledCellsWithoutCorners) {
  auto book = render(kSource);
  const auto& img = book.get("thing/outlined").image;
  EXPECT_EQ(img.at(2, 1), kRed);
  // These are the four direct neighbours of the dot at (2, 1); (1, 0) touches it only diagonally
  // and must stay empty.
  for (auto [x, y] : {std::pair{1, 1}, {3, 1}, {2, 0}, {2, 2}}) EXPECT_EQ(img.at(x, y), kOutline);
  EXPECT_FALSE(img.at(1, 0).opaque());
}

TEST(ArtLibrary, SwapRedrawsEverySpriteOfThePrefixWithTheOtherPalette) {
  auto book = render(kSource);
  // Palette alt replaces only colour a, so red turns blue while b keeps the green of base.
  EXPECT_EQ(book.get("thing/alt_idle_0").image.at(1, 1), kBlue);
  EXPECT_EQ(book.get("thing/alt_idle_0").image.at(3, 1), kGreen);  // inherited colour
  EXPECT_TRUE(book.has("thing/alt_idle_1"));
  // The name thing/outlined doesn't start with thing/idle, so the swap must pass it by.
  EXPECT_FALSE(book.has("thing/alt_outlined"));
}

TEST(ArtLibrary, MistakesNameFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"palette p\n a ff0000\nend\nsprite s palette=p\naa\na\nend\n", "test.art:7: grid rows differ"},
      {"sprite s palette=p\nput nothing 0 0\nend\n", "test.art:2: size= or grid rows needed"},
      {"palette p\n a zz0000\nend\n", "test.art:2: palette entry"},
      {"sprite s palette=p size=2x2\nput missing 0 0\nend\n", "test.art:2: no part or sprite named missing"},
      {"wobble\n", "test.art:1: unknown block"},
  };
  for (const Case& c : cases) {
    art::ArtLibrary lib;
    // Some mistakes may surface in parsing and others only in rendering, so both run inside the
    // try.
    try {
      lib.parse(c.text, "test.art");
      art::SpriteBook book;
      lib.render(book);
      // Reached only when nothing was thrown. It records the failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const art::ArtError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ArtLibrary, UnknownColourIsReportedAtTheSprite) {
  art::ArtLibrary lib;
  lib.parse("palette p\n a ff0000\nend\nsprite s palette=p\nax\nend\n", "test.art");
  art::SpriteBook book;
  try {
    lib.render(book);
    FAIL();
  } catch (const art::ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("test.art:4"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("'x'"), std::string::npos) << e.what();
  }
}

}  // namespace
