// The player moves the same at any frame rate: a held jump peaks at the
// same height and a walk covers the same ground, because every movement
// rule runs once per physics step, not once per frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "tests/game/TestWorld.h"

namespace {

using eng::Key;

// Records the player's height at every physics step, so a peak between
// two frames is not missed at low frame rates.
class StepProbe : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> player;
  float highest = -1e9f;
  void fixedUpdate() override {
    if (player) highest = std::max(highest, player->position().y);
  }
};

struct Motion {
  float jumpPeak = 0;  ///< height over the take-off of a jump held 1.5 s
  float walked = 0;    ///< ground covered in the 2 s after Right was seen
  float walkSpeed = 0;
};

Motion MeasureAt(float fps) {
  Motion m;
  {
    TestWorld w;
    PlayerController& p = w.player();
    eng::HeadlessRunner runner(w.engine, 1.f / fps);
    const float start = p.gameObject().position().y;
    auto& probe = w.engine.createObject("probe").addComponent<StepProbe>();
    probe.player = p.gameObject();
    w.engine.input().beginFrame();
    w.engine.input().press(Key::Space);
    w.engine.frame(1.f / fps);
    runner.runSeconds(1.5f);
    w.engine.input().beginFrame();
    w.engine.input().release(Key::Space);
    w.engine.frame(1.f / fps);
    runner.runSeconds(1.0f);
    m.jumpPeak = probe.highest - start;
  }
  {
    TestWorld w;
    PlayerController& p = w.player();
    eng::HeadlessRunner runner(w.engine, 1.f / fps);
    w.engine.input().beginFrame();
    w.engine.input().press(Key::Right);
    w.engine.frame(1.f / fps);  // the frame that sees the key
    const float start = p.gameObject().position().x;
    runner.runSeconds(2.f);
    m.walked = p.gameObject().position().x - start;
    m.walkSpeed = p.moveVelocitySlow;
  }
  return m;
}

TEST(FrameRate, HeldJumpPeakAndWalkDistanceMatchAtEveryFrameRate) {
  const std::vector<float> rates = {30, 60, 144, 240};
  std::vector<Motion> table;
  for (float fps : rates) table.push_back(MeasureAt(fps));
  for (std::size_t i = 0; i < rates.size(); ++i)
    std::printf("%5.0f fps: jump peak %.3f, walked %.3f in 2 s\n", rates[i], table[i].jumpPeak, table[i].walked);

  const Motion& ref = table[1];  // 60 fps
  EXPECT_GT(ref.jumpPeak, PlayerController::kHeldJumpHeight);
  // The ground drag takes a little off the walking speed at every step.
  EXPECT_GT(ref.walked, 1.85f * ref.walkSpeed);
  EXPECT_LE(ref.walked, 2 * ref.walkSpeed);
  for (std::size_t i = 0; i < rates.size(); ++i) {
    EXPECT_NEAR(table[i].jumpPeak, ref.jumpPeak, 0.01f * ref.jumpPeak) << rates[i] << " fps";
    EXPECT_NEAR(table[i].walked, ref.walked, 0.01f * ref.walked) << rates[i] << " fps";
  }
}

}  // namespace
