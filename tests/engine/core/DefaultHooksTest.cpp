// A behaviour is called for start() and every frame hook its class
// declares, however the class declares it (privately, protected, or in a class between it and
// Behaviour); one that hands on to the empty default is called once and
// then no more, from its own engine's list whoever calls the default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"

namespace {

std::vector<std::string> heard;

class Private : public eng::Behaviour {
  void fixedUpdate() override { heard.push_back("private step"); }
  void update() override { heard.push_back("private frame"); }
  void lateUpdate() override { heard.push_back("private late"); }
};

// Declares only start(), privately.
class PrivateStart : public eng::Behaviour {
  void start() override { heard.push_back("private start"); }
};

class Protected : public eng::Behaviour {
 protected:
  void update() override { heard.push_back("protected frame"); }
};

struct Between : eng::Behaviour {
  void lateUpdate() override { heard.push_back("between late"); }
};
struct Below : Between {};

// An override that hands on to the default, which takes it off the list.
struct HandsOn : eng::Behaviour {
  void update() override {
    heard.push_back("hands on");
    Behaviour::update();
  }
};

struct Plain : eng::Behaviour {};

// Calls another behaviour's default frame hook from inside its own.
struct CallsOthersDefault : eng::Behaviour {
  eng::Behaviour* other = nullptr;
  void update() override {
    heard.push_back("caller frame");
    if (other) other->eng::Behaviour::update();
  }
};

struct Recorder : eng::Behaviour {
  void update() override { heard.push_back("recorder frame"); }
};

using Heard = std::vector<std::string>;

Heard frame(eng::HeadlessRunner& runner) {
  heard.clear();
  runner.run(1);
  return heard;
}

TEST(DefaultHooks, EveryDeclaredHookIsCalledHoweverItIsDeclared) {
  eng::Engine engine;
  eng::HeadlessRunner runner{engine, eng::Time::kFixedDeltaTime};  // one step per frame
  engine.createObject("a").addComponent<Plain>();
  engine.createObject("b").addComponent<Private>();
  engine.createObject("c").addComponent<Protected>();
  engine.createObject("d").addComponent<Below>();
  engine.createObject("e").addComponent<HandsOn>();
  engine.createObject("f").addComponent<Plain>();
  engine.createObject("g").addComponent<PrivateStart>();
  const Heard first{"private start", "private step", "private frame", "protected frame", "hands on", "private late", "between late"};
  const Heard later{"private step", "private frame", "protected frame", "private late", "between late"};
  EXPECT_EQ(frame(runner), first);
  EXPECT_EQ(frame(runner), later);
  EXPECT_EQ(frame(runner), later);
}

// The default finds the list of the behaviour's own engine, not of the
// engine walking its hooks.
TEST(DefaultHooks, ADefaultCalledFromAnotherEnginesWalkLeavesItsOwnEnginesList) {
  eng::Engine walking;
  eng::HeadlessRunner walkingRunner{walking, eng::Time::kFixedDeltaTime};
  auto& caller = walking.createObject("caller").addComponent<CallsOthersDefault>();
  eng::Engine owner;
  eng::HeadlessRunner ownerRunner{owner, eng::Time::kFixedDeltaTime};
  auto& recorder = owner.createObject("recorder").addComponent<Recorder>();
  EXPECT_EQ(frame(ownerRunner), Heard{"recorder frame"});
  caller.other = &recorder;
  EXPECT_EQ(frame(walkingRunner), Heard{"caller frame"});
  caller.other = nullptr;
  EXPECT_EQ(frame(ownerRunner), Heard{}) << "the default takes the recorder off its own engine's list";
  EXPECT_EQ(frame(walkingRunner), Heard{"caller frame"}) << "the caller stays on the walking engine's list";
}

}  // namespace
