// The platform's headless and offscreen runs: frames counted, quitting,
// and a screenshot whose pixels show the scene where the camera puts it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

struct FrameCounter : eng::Behaviour {
  int frames = 0;
  int quitAt = -1;
  void update() override {
    if (++frames == quitAt) engine().quit();
  }
};

eng::PlatformOptions options(std::vector<const char*> args) {
  args.insert(args.begin(), "game");
  return eng::PlatformOptions::fromArgs(static_cast<int>(args.size()), args.data());
}

TEST(PlatformRun, HeadlessRunsTheFramesAskedOrUntilQuit) {
  {
    eng::Engine engine;
    auto& counter = engine.createObject("Counter").addComponent<FrameCounter>();
    eng::Platform platform(engine, options({"--headless", "--frames", "25"}));
    ASSERT_TRUE(platform.open());
    EXPECT_EQ(platform.run(), 0);
    EXPECT_EQ(counter.frames, 25);
    EXPECT_NEAR(engine.time().time, 25.0 / 60.0, 1e-4);
  }
  eng::Engine engine;
  auto& counter = engine.createObject("Counter").addComponent<FrameCounter>();
  counter.quitAt = 7;
  eng::Platform platform(engine, options({"--headless"}));
  ASSERT_TRUE(platform.open());
  platform.run();
  EXPECT_EQ(counter.frames, 7);
}

// Draws a flipped red/blue sprite at pixel (112, 48) on black and checks the
// saved picture there.
void drawAndCheckSprite(const std::vector<const char*>& args, const std::string& path) {
  {
    eng::Engine engine;
    eng::Platform platform(engine, options(args));
    ASSERT_TRUE(platform.open());
    auto& cam = engine.createObject("Camera").addComponent<eng::Camera>();
    cam.orthographicSize = 5;  // 16 pixels per unit on 320x160
    cam.backgroundColor = eng::Color::black();
    // 32x32: left half red, right half blue; drawn flipped.
    std::vector<std::uint32_t> px(1024);
    for (int i = 0; i < 1024; ++i) px[static_cast<std::size_t>(i)] = i % 32 < 16 ? 0xff0000ffu : 0x0000ffffu;
    eng::Sprite sprite = eng::Sprite::whole("s", eng::Texture::fromPixels(32, 32, px));
    auto& obj = engine.createObject("Sprite");
    obj.setLocalPosition({-3, 2, 0});  // -> pixel (112, 48)
    obj.addComponent<eng::SpriteRenderer>(&sprite).flipX = true;
    EXPECT_EQ(platform.run(), 0);
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(shot->w, 320);
  ASSERT_EQ(shot->h, 160);
  const auto at = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(107, 48), (std::vector<int>{0, 0, 255}));  // flipped: blue on the left
  EXPECT_EQ(at(117, 48), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(at(102, 48), (std::vector<int>{0, 0, 0}));
  SDL_FreeSurface(shot);
  std::remove(path.c_str());
}

TEST(PlatformRun, ScreenshotShowsTheSpriteWhereTheCameraPutsIt) {
  const std::string path = ::testing::TempDir() + "wob_platform_shot.png";
  drawAndCheckSprite({"--screenshot", path.c_str(), "--frames", "3", "--size", "320x160"}, path);
}

class WindowDrawing : public ::testing::TestWithParam<const char*> {};

// A window on a display with no GPU (SDL's dummy display: only a software
// renderer) is drawn by our rasteriser unless the SDL renderer is asked
// for; either way the window shows the sprite where the camera puts it.
TEST_P(WindowDrawing, TheWindowShowsTheSpriteWhereTheCameraPutsIt) {
  const char* before = SDL_getenv("SDL_VIDEODRIVER");
  const std::string kept = before ? before : "";
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  const std::string path = ::testing::TempDir() + "wob_window_shot_" + GetParam() + ".png";
  drawAndCheckSprite({"--window", "--screenshot", path.c_str(), "--frames", "3", "--size", "320x160", "--draw",
                      GetParam()},
                     path);
  if (before) SDL_setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowDrawing, ::testing::Values("auto", "software", "gpu"));

}  // namespace
