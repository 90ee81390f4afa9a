// A swim bubble rises at 10 units a second to the top of the view and goes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "game/level/SwimBubble.h"

namespace {

// From y 5, half a second at 10 units a second gives 5 + 5 = 10. The second run brings the total
// to 1.05 s, which would be 15.5, past the top at 15.
TEST(SwimBubble, RisesToTheTopInTimeAndIsRemoved) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  eng::GameObject& bubble = engine.createObject("SwimBubble");
  bubble.setPosition({3, 5, 0});
  bubble.addComponent<SwimBubble>();
  runner.runSeconds(0.5f);
  EXPECT_NEAR(bubble.position().y, 10, 0.2f) << "halfway after half a second";
  EXPECT_FLOAT_EQ(bubble.position().x, 3);
  // The handle tests false once its object is destroyed; the plain reference could no longer be
  // asked.
  const eng::Handle<eng::GameObject> watched = bubble;
  runner.runSeconds(0.55f);
  EXPECT_FALSE(watched) << "gone once it reached 15";
}

TEST(SwimBubble, OneReleasedAboveTheTopGoesAtOnce) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  eng::GameObject& bubble = engine.createObject("SwimBubble");
  // Already past 15, so two frames are enough.
  bubble.setPosition({0, 16, 0});
  bubble.addComponent<SwimBubble>();
  const eng::Handle<eng::GameObject> watched = bubble;
  runner.run(2);
  EXPECT_FALSE(watched);
}

}  // namespace
