// The display is held on while a level is played, and let go when play
// stops (pause, death or end screens) and when the level goes away.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeepAwake.h"
#include "game/core/KeepScreenAwake.h"

namespace {

TEST(KeepScreenAwake, HoldsTheDisplayOnOnlyWhilePlayRuns) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  auto requested = [&] {
    const auto* k = engine.findSystem<eng::KeepAwake>();
    return k && k->requested();
  };
  runner.run(2);
  EXPECT_FALSE(requested()) << "nothing asks outside a level";

  eng::GameObject& level = engine.createObject("Main Camera");
  level.addComponent<KeepScreenAwake>();
  runner.run(1);
  EXPECT_TRUE(requested());

  struct Step {
    float timeScale;
    bool awake;
  };
  for (const Step s : {Step{0, false}, Step{1, true}, Step{0, false}, Step{1, true}}) {
    engine.setTimeScale(s.timeScale);
    runner.run(1);
    EXPECT_EQ(requested(), s.awake) << "time scale " << s.timeScale;
  }

  level.setActive(false);
  EXPECT_FALSE(requested());
  level.setActive(true);
  runner.run(1);
  EXPECT_TRUE(requested());
  engine.destroy(level);
  runner.run(1);
  EXPECT_FALSE(requested()) << "the level is gone";
}

}  // namespace
