// A picture's device copy can be let go; the next draw uploads its pixels
// anew: read from the file again, made again, or from the pixels it kept.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "tests/engine/assets/TempDataRoot.h"

namespace {

// Uploads small textures to an offscreen device, drops their device copies and checks that they
// can be uploaded again, first one texture at a time and then through a sprite library. The helper
// builds a new red surface on each call, so it can serve as a maker function; the first test frees
// the one it only saves to disk.
SDL_Surface* redSquare() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  return s;
}

TEST(DeviceCopy, LetGoAndUploadedAnewAtTheNextDraw) {
  eng::OffscreenTarget target(8, 8);
  ASSERT_TRUE(target.ok());
  test::TempDataRoot data{"devicecopy"};
  const std::string path = (data.path() / "red.png").string();
  SDL_Surface* saved = redSquare();
  std::string error;
  ASSERT_TRUE(eng::SavePng(saved, path, error)) << error;
  SDL_FreeSurface(saved);

  auto file = eng::Texture::fromFile(path);
  int made = 0;
  // The lambda holds a reference to the counter, so the counter must outlive this texture.
  auto maker = eng::Texture::fromMaker(4, 4, [&made] {
    ++made;
    return redSquare();
  });
  auto surface = eng::Texture::fromSurface(redSquare());
  for (auto* t : {file.get(), maker.get(), surface.get()}) {
    ASSERT_NE(t->deviceTexture(target.device()), nullptr);
    EXPECT_TRUE(t->hasDeviceCopy());
    t->dropDeviceCopy();
  }
  EXPECT_EQ(made, 1);
  for (auto* t : {file.get(), maker.get(), surface.get()}) {
    EXPECT_FALSE(t->hasDeviceCopy());
    EXPECT_NE(t->deviceTexture(target.device()), nullptr);
  }
  // One call per upload: the second upload ran the maker again instead of reusing earlier pixels.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(maker->width(), 4);
}

TEST(DeviceCopy, ALibraryLetsEveryPagesCopyGo) {
  eng::OffscreenTarget target(8, 8);
  ASSERT_TRUE(target.ok());
  eng::SpriteLibrary library;
  auto page = eng::Texture::fromMaker(4, 4, redSquare);
  auto background = eng::Texture::fromMaker(4, 4, redSquare);
  // Two sprites share one page and the third has its own, so the drop must cope with a repeated
  // page and still reach the other.
  library.add(eng::Sprite::whole("a", page));
  library.add(eng::Sprite::whole("b", page));
  library.add(eng::Sprite::whole("back", background));
  // Without these uploads the checks after the drop would pass even if it did nothing.
  ASSERT_NE(page->deviceTexture(target.device()), nullptr);
  ASSERT_NE(background->deviceTexture(target.device()), nullptr);
  library.dropDeviceCopies();
  EXPECT_FALSE(page->hasDeviceCopy());
  EXPECT_FALSE(background->hasDeviceCopy());
}

}  // namespace
