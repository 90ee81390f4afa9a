// PNG pictures read into RGBA surfaces whatever their colour type, and
// written back pixel for pixel; what is not a PNG is refused with a reason.
#include <gtest/gtest.h>

#include <SDL.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "tests/engine/assets/TempDataRoot.h"

namespace {

std::vector<std::uint8_t> bytesOf(SDL_Surface* s) {
  std::vector<std::uint8_t> out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    out.insert(out.end(), row, row + s->w * 4);
  }
  return out;
}

TEST(PngFile, RgbaRoundTripsAndGreyComesBackAsRgba) {
  test::TempDataRoot data{"pngfile"};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(40 * x);
      p[1] = static_cast<std::uint8_t>(80 * y);
      p[2] = static_cast<std::uint8_t>(x * y);
      p[3] = static_cast<std::uint8_t>(x == 2 ? 0 : 60 * y + 10);  // a clear column keeps its colour
    }
  const std::string rgba = (data.path() / "rgba.png").string();
  std::string error;
  ASSERT_TRUE(eng::SavePng(s, rgba, error)) << error;
  SDL_Surface* back = eng::LoadPng(rgba, error);
  ASSERT_NE(back, nullptr) << error;
  EXPECT_EQ(back->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  EXPECT_EQ(bytesOf(back), bytesOf(s));
  SDL_FreeSurface(back);
  SDL_FreeSurface(s);

  // A one-channel file, as other tools write them.
  png_image grey;
  std::memset(&grey, 0, sizeof grey);
  grey.version = PNG_IMAGE_VERSION;
  grey.width = 2;
  grey.height = 1;
  grey.format = PNG_FORMAT_GRAY;
  const std::uint8_t levels[2] = {0, 200};
  const std::string greyPath = (data.path() / "grey.png").string();
  ASSERT_NE(png_image_write_to_file(&grey, greyPath.c_str(), 0, levels, 2, nullptr), 0);
  back = eng::LoadPng(greyPath, error);
  ASSERT_NE(back, nullptr) << error;
  EXPECT_EQ(bytesOf(back), (std::vector<std::uint8_t>{0, 0, 0, 255, 200, 200, 200, 255}));
  SDL_FreeSurface(back);
}

TEST(PngFile, WhatIsNotAPngIsRefusedWithAReason) {
  test::TempDataRoot data{"pngbad"};
  const std::string path = (data.path() / "fake.png").string();
  std::ofstream(path) << "not a picture";
  std::string error;
  EXPECT_EQ(eng::LoadPng(path, error), nullptr);
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_EQ(eng::LoadPng((data.path() / "missing.png").string(), error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(eng::SavePng(nullptr, path, error));
}

}  // namespace
