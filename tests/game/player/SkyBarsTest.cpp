// The bars beside the undistorted view wear the colour along the top of the
// background now shown, through bonus rooms and checkpoints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/player/SkyBars.h"
#include "tests/game/GameSceneParts.h"

namespace {

const eng::Color kDay = eng::Color::rgba8(102, 178, 230), kCave = eng::Color::rgba8(12, 20, 26),
                 kWall = eng::Color::rgba8(26, 26, 38);

// Gives the picture 8x4 pixels whose top row is `top`, or clear.
void paint(eng::Sprite& picture, std::optional<eng::Color> top) {
  std::vector<std::uint32_t> px(32, 0);
  const auto byte = [](float c) { return static_cast<std::uint32_t>(std::lround(c * 255)); };
  if (top)
    for (int x = 0; x < 8; ++x) px[static_cast<std::size_t>(x)] = byte(top->r) << 24 | byte(top->g) << 16 | byte(top->b) << 8 | 0xff;
  picture.page = eng::Texture::fromPixels(8, 4, px);
  picture.rect = {0, 0, 8, 4};
}

struct SkyWorld {
  explicit SkyWorld(int level) : parts(w, level) {
    camera.addComponent<eng::Camera>();
    camera.addComponent<SkyBars>();
    // Each pair is {near, far}: the near picture covers the far one where it is opaque.
    paint(*parts.sprites[0], std::nullopt);  // world1: a clear near top over the day sky
    paint(*parts.sprites[1], kDay);
    paint(*parts.sprites[2], std::nullopt);  // the castle: its wall is the far picture's
    paint(*parts.sprites[3], kWall);
    paint(*parts.sprites[4], kCave);  // underground: the near picture's ceiling hides the far one
    paint(*parts.sprites[5], kDay);
    w.frames(1);
  }
  eng::Color bars() const { return camera.getComponent<eng::Camera>()->backgroundColor; }
  TestWorld w;
  test::GameSceneParts parts;
  eng::GameObject& camera = *w.engine.find("Main Camera");
};

TEST(SkyBars, FollowTheBackgroundShown) {
  SkyWorld s(3);
  EXPECT_EQ(s.bars(), kDay);
  s.parts.background->setBonusBackground(Enums::BonusLevelType::Underground);
  s.w.frames(1);
  EXPECT_EQ(s.bars(), kCave);
  s.parts.background->resetBackground();
  s.w.frames(1);
  EXPECT_EQ(s.bars(), kDay);
  s.parts.background->SetSprites(s.parts.pair(4));  // a checkpoint saved in the cave
  s.w.frames(1);
  EXPECT_EQ(s.bars(), kCave);
}

TEST(SkyBars, ACastleLevelIsFramedInItsWall) {
  SkyWorld s(10);
  EXPECT_EQ(s.bars(), kWall);
}

}  // namespace
