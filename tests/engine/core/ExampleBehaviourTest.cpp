// The example behaviour of docs/ARCHITECTURE.md, run for real.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"

namespace {

// Blinks while protected, then shows itself again.
class Blinker : public eng::Behaviour {
 public:
  float stepTime = 0.06f;
  int steps = 16;
  bool visible = true;
  int toggles = 0;

  void Begin() { startSequence(Blink()); }

 private:
  eng::Sequence Blink() {
    for (int i = 0; i < steps; ++i) {
      visible = !visible;
      ++toggles;
      // Each pass shows or hides once and then waits, so 16 steps of 0.05 s take about 0.8 s. The
      // test looks in at 0.4 s, midway, and again after 1.4 s.
      co_await eng::WaitForSeconds{stepTime};
    }
    // An even number of steps already ends visible; an odd number would leave it hidden without
    // this line.
    visible = true;
  }
};

TEST(ExampleBehaviour, BlinksSixteenStepsThenShowsItself) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  eng::Template blinking{"Blinking", [](eng::GameObject& root) { root.addComponent<Blinker>().stepTime = 0.05f; }};
  Blinker& b = *engine.instantiate(blinking, {}).getComponent<Blinker>();
  b.Begin();
  runner.runSeconds(0.4f);
  EXPECT_GT(b.toggles, 5);
  EXPECT_LT(b.toggles, 16);
  runner.runSeconds(1.0f);
  EXPECT_EQ(b.toggles, 16);
  EXPECT_TRUE(b.visible);
}

}  // namespace
