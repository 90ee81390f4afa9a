// The bars beside the undistorted view wear the sky of the background now
// shown, through bonus rooms and checkpoints.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/player/SkyBars.h"
#include "tests/game/GameSceneParts.h"

namespace {

const eng::Color kDay{0.4f, 0.7f, 0.9f, 1}, kCave{0.05f, 0.08f, 0.1f, 1}, kWall{0.1f, 0.1f, 0.15f, 1};

struct SkyWorld {
  explicit SkyWorld(int level) : parts(w, level) {
    camera.addComponent<eng::Camera>();
    auto& bars = camera.addComponent<SkyBars>();
    bars.Add(parts.sprites[0].get(), kDay);   // world1's pair
    bars.Add(parts.sprites[3].get(), kWall);  // the castle's second picture only
    bars.Add(parts.sprites[4].get(), kCave);  // underground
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
