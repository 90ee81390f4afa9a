// The player walking at constant speed looks even at any frame rate: each
// displayed frame draws the player, and the camera that follows it, a
// little further on by the same amount, although physics steps at 50 Hz.
// Logic keeps reading the stepped pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/render/Camera.h"
#include "tests/game/GameSceneParts.h"

namespace {

using eng::Key;

// Reads where things are while a frame is drawn (draw offsets applied).
class DrawProbe : public eng::Subsystem {
 public:
  explicit DrawProbe(eng::Engine&) {}
  eng::Handle<eng::GameObject> player, camera;
  std::vector<float> playerX, cameraX;
  void render() override {
    if (player) playerX.push_back(player->position().x);
    if (camera) cameraX.push_back(camera->position().x);
  }
};

struct Spread {
  float mean = 0;
  float worst = 0;       ///< largest distance of a frame's step from the mean, as a share of it
  bool advances = true;  ///< every frame moved on
};

Spread SpreadOf(const std::vector<float>& xs) {
  Spread s;
  std::vector<float> steps;
  for (std::size_t i = 1; i < xs.size(); ++i) steps.push_back(xs[i] - xs[i - 1]);
  s.mean = std::accumulate(steps.begin(), steps.end(), 0.f) / static_cast<float>(steps.size());
  for (float d : steps) {
    s.advances = s.advances && d > 0;
    s.worst = std::max(s.worst, std::fabs(d - s.mean) / s.mean);
  }
  return s;
}

struct Walk {
  Spread drawnPlayer, drawnCamera, steppedPlayer;
};

Walk WalkAt(float fps) {
  TestWorld w;
  test::GameSceneParts parts(w);
  eng::GameObject& camera = *w.engine.find("Main Camera");
  camera.addComponent<eng::Camera>().orthographicSize = 7.5f;
  PlayerController& p = w.player(20);
  auto& probe = w.engine.system<DrawProbe>();
  const float dt = 1.f / fps;
  w.engine.input().beginFrame();
  w.engine.input().press(Key::Right);
  std::vector<float> stepped;
  for (int i = 0; i < static_cast<int>(1.5f * fps); ++i) {
    if (i > 0) w.engine.input().beginFrame();
    w.engine.frame(dt);
    if (i == static_cast<int>(0.3f * fps)) {  // at full speed and followed from here on
      probe.player = p.gameObject();
      probe.camera = camera;
    }
    w.engine.render();
    if (probe.player) stepped.push_back(p.gameObject().position().x);
  }
  return {SpreadOf(probe.playerX), SpreadOf(probe.cameraX), SpreadOf(stepped)};
}

class SmoothMotion : public ::testing::TestWithParam<float> {};

TEST_P(SmoothMotion, EveryFrameDrawsThePlayerAndTheViewFurtherByAnEvenStep) {
  const float fps = GetParam();
  const Walk walk = WalkAt(fps);
  std::printf("%4.0f fps: stepped pose %s, step spread %.0f %%; drawn player spread %.1f %%, "
              "drawn camera spread %.1f %%\n",
              fps, walk.steppedPlayer.advances ? "moves every frame" : "stands still on some frames",
              100 * walk.steppedPlayer.worst, 100 * walk.drawnPlayer.worst, 100 * walk.drawnCamera.worst);
  EXPECT_TRUE(walk.drawnPlayer.advances);
  EXPECT_TRUE(walk.drawnCamera.advances);
  EXPECT_LE(walk.drawnPlayer.worst, 0.10f);
  EXPECT_LE(walk.drawnCamera.worst, 0.10f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SmoothMotion, ::testing::Values(60.f, 75.f, 144.f),
                         [](const auto& param) { return std::to_string(static_cast<int>(param.param)) + "fps"; });

TEST(SmoothMotion, LogicReadsTheSteppedPoseAndDrawingLeavesItUntouched) {
  TestWorld w;
  test::GameSceneParts parts(w);
  PlayerController& p = w.player(20);
  auto& probe = w.engine.system<DrawProbe>();
  probe.player = p.gameObject();
  eng::HeadlessRunner runner(w.engine, 1.f / 144);
  w.press(Key::Right);
  w.frames(1);
  runner.run(20);
  const eng::Vec3 before = p.gameObject().position();
  const auto version = p.gameObject().transformVersion();
  w.engine.render();
  ASSERT_EQ(probe.playerX.size(), 1u);
  EXPECT_LT(probe.playerX[0], before.x);  // drawn a little behind the step it is at
  EXPECT_EQ(p.gameObject().position(), before);
  EXPECT_EQ(p.gameObject().transformVersion(), version);  // physics sees no move by game code
}

}  // namespace
