// The bars above and below the view on a squarer window than the view's
// (1024x768) wear the colour along the top of the pictures shown: a world's
// sky, the castle's wall, each kind of bonus room.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "game/app/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/level/GameAssets.h"
#include "game/player/PlayerController.h"
#include "tests/game/TestWorld.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct SkyCase {
  const char* name;
  int level;
  bool bonusRoom;
};

void PrintTo(const SkyCase& c, std::ostream* os) { *os << c.name; }

// The colour most pixels of row `y` have, and how many have it.
std::pair<eng::Pixel, int> commonest(const std::vector<eng::Pixel>& px, int y) {
  std::map<std::uint32_t, int> seen;
  for (int x = 0; x < kWidth; ++x) {
    const eng::Pixel p = px[static_cast<std::size_t>(y * kWidth + x)];
    ++seen[std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b];
  }
  const auto best = std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; });
  const std::uint32_t c = best->first;
  return {eng::Pixel{static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8 & 0xff),
                     static_cast<std::uint8_t>(c & 0xff), 255},
          best->second};
}

class SkyFrame : public ::testing::TestWithParam<SkyCase> {
 protected:
  SkyFrame() {
    eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
    GameAssets::Get().Load(eng::Assets::dataRoot());
  }
  ~SkyFrame() override { eng::Assets::setDataRoot(""); }
};

TEST_P(SkyFrame, TheBarsAboveTheViewWearTheColourAlongItsTop) {
  TestWorld world;
  GameManager& gm = GameManager::Instance();
  gm.CurrentLevel = GetParam().level;
  RegisterGameScenes(world.engine, {});
  world.engine.loadScene("GameScene");
  world.runner.run(152);  // the get-ready screen goes
  if (GetParam().bonusRoom) {
    PlayerController* p = gm.playerController.get();
    ASSERT_NE(p, nullptr);
    ASSERT_GT(gm.bonusMapPosition, 0) << "the level has no bonus room";
    if (gm.BonusLevelType == Enums::BonusLevelType::Clouds) p->MoveToClouds();
    else p->MoveToBonus();
    world.runner.run(90);
  }
  // Only the camera and the background layers it carries are drawn: the
  // level's own tiles (a bonus room's ceiling) would hide the pictures' top.
  const eng::GameObject* camera = world.engine.find("Main Camera");
  ASSERT_NE(camera, nullptr);
  for (eng::WorldRenderer* r : world.engine.findObjectsOfType<eng::WorldRenderer>()) {
    const eng::GameObject* o = &r->gameObject();
    while (o && o != camera) o = o->parent();
    if (!o) r->setEnabled(false);
  }
  eng::OffscreenTarget target(kWidth, kHeight);
  auto& renderer = world.engine.system<eng::Renderer>();
  renderer.setDevice(&target.device());
  world.engine.render();
  const std::vector<eng::Pixel> px = target.pixels();
  renderer.setDevice(nullptr);

  // The view is 19:11 and centred: its top edge is this many rows down.
  const int viewTop = (kHeight - kWidth * 11 / 19) / 2;
  const auto [bar, barCount] = commonest(px, viewTop / 2);
  const auto [top, topCount] = commonest(px, viewTop + 8);
  EXPECT_GT(barCount, kWidth / 2) << "the bar is one colour but for the interface";
  EXPECT_GT(topCount, kWidth / 3) << "the picture's top is mostly one colour";
  EXPECT_EQ(bar, top) << "bar " << int(bar.r) << "," << int(bar.g) << "," << int(bar.b) << " against the top's "
                      << int(top.r) << "," << int(top.g) << "," << int(top.b);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, SkyFrame,
                         ::testing::Values(SkyCase{"World1", 1, false}, SkyCase{"World2", 21, false},
                                           SkyCase{"World3", 41, false}, SkyCase{"World4", 61, false},
                                           SkyCase{"Castle", 10, false}, SkyCase{"Underground", 5, true},
                                           SkyCase{"Water", 22, true}, SkyCase{"Clouds", 3, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
