// Held behaviours and behaviours on inactive objects are passed over by the
// step's walk; each keeps its place, so when it is called again it is
// called in creation order, even when released in the middle of a step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"

namespace {

std::vector<std::string> calls;

struct Stepper : eng::Behaviour {
  std::string name;
  std::function<void()> during;  ///< run inside its own fixedUpdate
  void fixedUpdate() override {
    calls.push_back(name);
    if (during) during();
  }
  void update() override { calls.push_back(name + " frame"); }
};

class Hold : public ::testing::Test {
 protected:
  Hold() { calls.clear(); }
  Stepper& add(const std::string& name) {
    Stepper& s = engine.createObject(name).addComponent<Stepper>();
    s.name = name;
    return s;
  }
  std::vector<std::string> step() {
    calls.clear();
    runner.run(1);
    std::vector<std::string> fixed;
    for (const std::string& c : calls)
      if (c.find(" frame") == std::string::npos) fixed.push_back(c);
    return fixed;
  }
  eng::Engine engine;
  eng::HeadlessRunner runner{engine, 0.02f};  // one physics step per frame
};

using Order = std::vector<std::string>;

TEST_F(Hold, AHeldBehaviourIsSkippedAndCalledAgainInItsPlace) {
  add("a");
  Stepper& b = add("b");
  add("c");
  EXPECT_EQ(step(), (Order{"a", "b", "c"}));
  b.holdFixedUpdate(true);
  EXPECT_EQ(step(), (Order{"a", "c"}));
  add("d");
  EXPECT_EQ(step(), (Order{"a", "c", "d"}));
  b.holdFixedUpdate(false);
  EXPECT_EQ(step(), (Order{"a", "b", "c", "d"}));
}

TEST_F(Hold, ReleasedByAnEarlierBehaviourItIsCalledInTheSameStep) {
  Stepper& a = add("a");
  Stepper& b = add("b");
  Stepper& c = add("c");
  b.holdFixedUpdate(true);
  EXPECT_EQ(step(), (Order{"a", "c"}));
  a.during = [&] { b.holdFixedUpdate(false); };
  EXPECT_EQ(step(), (Order{"a", "b", "c"}));
  a.during = {};
  b.holdFixedUpdate(true);
  c.during = [&] { b.holdFixedUpdate(false); };  // b's place is passed: next step
  EXPECT_EQ(step(), (Order{"a", "c"}));
  c.during = {};
  EXPECT_EQ(step(), (Order{"a", "b", "c"}));
}

TEST_F(Hold, HoldingTakesNothingElseAwayAndBehavioursOfInactiveObjectsComeBackInOrder) {
  add("a");
  Stepper& b = add("b");
  add("c");
  b.holdFixedUpdate(true);
  calls.clear();
  runner.run(1);
  EXPECT_EQ(calls, (Order{"a", "c", "a frame", "b frame", "c frame"})) << "only the step is held";
  b.holdFixedUpdate(false);
  b.gameObject().setActive(false);
  EXPECT_EQ(step(), (Order{"a", "c"}));
  b.holdFixedUpdate(true);
  b.gameObject().setActive(true);
  EXPECT_EQ(step(), (Order{"a", "c"})) << "held while inactive stays held";
  b.holdFixedUpdate(false);
  EXPECT_EQ(step(), (Order{"a", "b", "c"}));
  b.setEnabled(false);
  EXPECT_EQ(step(), (Order{"a", "c"}));
  b.setEnabled(true);
  EXPECT_EQ(step(), (Order{"a", "b", "c"}));
}

// Runs of held behaviours of every length around the walk's eight at a
// time: exactly the others are called, in order.
TEST_F(Hold, RunsOfHeldBehavioursOfAnyLengthSkipExactlyThemselves) {
  std::vector<Stepper*> all;
  for (int i = 0; i < 40; ++i) all.push_back(&add(std::to_string(i)));
  for (int start : {0, 3, 8, 15}) {
    for (int length : {1, 7, 8, 9, 16, 17, 25}) {
      Order expected;
      for (int i = 0; i < 40; ++i) {
        const bool held = i >= start && i < start + length;
        all[static_cast<std::size_t>(i)]->holdFixedUpdate(held);
        if (!held) expected.push_back(std::to_string(i));
      }
      EXPECT_EQ(step(), expected) << "held from " << start << ", " << length << " long";
    }
  }
}

}  // namespace
