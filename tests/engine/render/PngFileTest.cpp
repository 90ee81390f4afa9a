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

// Copies s->w * 4 bytes from each row and steps by pitch, so padding at a row's end never enters a
// comparison and surfaces with different pitches can still compare equal. It holds only for
// formats of four bytes a pixel.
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
      // Alpha is 10, 70 and 130 down the rows and 0 in column 2, so opaque, translucent-only or
      // premultiplied handling would change some byte.
      p[3] = static_cast<std::uint8_t>(x == 2 ? 0 : 60 * y + 10);  // a clear column keeps its colour
    }
  const std::string rgba = (data.path() / "rgba.png").string();
  std::string error;
  ASSERT_TRUE(eng::SavePng(s, rgba, error)) << error;
  SDL_Surface* back = eng::LoadPng(rgba, error);
  ASSERT_NE(back, nullptr) << error;
  // Checked apart from the bytes, since bytesOf assumes four bytes a pixel and can't tell one
  // channel order from another.
  EXPECT_EQ(back->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  EXPECT_EQ(bytesOf(back), bytesOf(s));
  SDL_FreeSurface(back);
  SDL_FreeSurface(s);

  // A one-channel file, as other tools write them.
  png_image grey;
  // libpng's simplified API wants the struct zeroed and the version set before the first call.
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
  // The grey level is repeated in red, green and blue, and the missing alpha becomes 255: 200
  // turns into 200, 200, 200, 255.
  EXPECT_EQ(bytesOf(back), (std::vector<std::uint8_t>{0, 0, 0, 255, 200, 200, 200, 255}));
  SDL_FreeSurface(back);
}

TEST(PngFile, BandsOfRowsMakeUpThePicture) {
  test::TempDataRoot data{"pngbands"};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 7, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  auto* bytes = static_cast<std::uint8_t*>(s->pixels);
  // The factor 37 is odd, so the values wrap at 256 without repeating within 256 bytes; a row
  // swapped, lost or read twice shows up in the comparison.
  for (int i = 0; i < s->pitch * s->h; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
  const std::string path = (data.path() / "bands.png").string();
  std::string error;
  ASSERT_TRUE(eng::SavePng(s, path, error)) << error;
  std::vector<std::uint8_t> joined;
  std::vector<int> starts;
  int width = 0, height = 0;
  ASSERT_TRUE(eng::ReadPngBands(
      path,
      [&](int w, int h) {
        // The band callback below uses this width to size its copies, so the size has to be
        // reported before the first band.
        width = w;
        height = h;
        return true;
      },
      [&](int y, int rows, const std::uint8_t* rgba, int pitch) {
        starts.push_back(y);
        for (int r = 0; r < rows; ++r) joined.insert(joined.end(), rgba + r * pitch, rgba + r * pitch + width * 4);
      },
      error, 3))
      << error;
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 7);
  // Seven rows in bands of at most three start at 0, 3 and 6, the last band holding one row.
  EXPECT_EQ(starts, (std::vector<int>{0, 3, 6}));
  EXPECT_EQ(joined, bytesOf(s));
  SDL_FreeSurface(s);

  error.clear();
  // A size callback that returns false stops the read, and the call reports failure.
  EXPECT_FALSE(eng::ReadPngBands(path, [](int, int) { return false; }, [](int, int, const std::uint8_t*, int) {}, error));
  EXPECT_FALSE(eng::ReadPngBands((data.path() / "missing.png").string(), [](int, int) { return true; },
                                 [](int, int, const std::uint8_t*, int) {}, error));
}

TEST(PngFile, WhatIsNotAPngIsRefusedWithAReason) {
  test::TempDataRoot data{"pngbad"};
  const std::string path = (data.path() / "fake.png").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // LoadPng opens it.
  std::ofstream(path) << "not a picture";
  std::string error;
  EXPECT_EQ(eng::LoadPng(path, error), nullptr);
  EXPECT_FALSE(error.empty());
  // Emptied so that the previous reason can't satisfy the next check.
  error.clear();
  EXPECT_EQ(eng::LoadPng((data.path() / "missing.png").string(), error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(eng::SavePng(nullptr, path, error));
  error.clear();
  EXPECT_FALSE(eng::ReadPngBands(path, [](int, int) { return true; }, [](int, int, const std::uint8_t*, int) {}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
