// Tweens started by a behaviour belong to it, and sequences that wait for
// other sequences: what ends when, and that nothing runs on a freed
// behaviour (the sanitizers watch these).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"

namespace {

using eng::Engine;
using eng::GameObject;

// Moves another object and counts on its own members in the completion.
class Mover : public eng::Behaviour {
 public:
  int steps = 0;
  int completions = 0;
  int* completionsSeen = nullptr;  // outlives the behaviour
  // Starts two tweens that act on the target but belong to this behaviour, because they come from
  // its own tweens(). Both callbacks use members through this, so neither may run once the
  // behaviour is gone.
  void Begin(GameObject& target) {
    tweens().moveX(target, 10, 0.5f).setOnComplete([this] {
      ++completions;
      if (completionsSeen) ++*completionsSeen;
    });
    tweens().value(target, 0.f, 1.f, 0.5f, [this](float) { ++steps; });
  }
};

// What the test destroys while the tweens are halfway.
enum class Gone { Nothing, Behaviour, ItsObject, Target };

struct OwnerCase {
  const char* name;
  Gone gone;
  int completions;  ///< completions seen after the tweens' time
};

// A behaviour on one object that tweens another.
struct MoverWorld {
  // Members are built in this order: the runner and the objects need the engine, and the mover
  // needs its holder. With frames of 0.1 s, a tween of 0.5 s takes about five.
  Engine engine;
  eng::HeadlessRunner runner{engine, 0.1f};
  GameObject& holder = engine.createObject("holder");
  GameObject& target = engine.createObject("target");
  Mover& mover = holder.addComponent<Mover>();
  int seen = 0;
  MoverWorld() {
    mover.completionsSeen = &seen;
    mover.Begin(target);
  }
};

class OwnedTweens : public ::testing::TestWithParam<OwnerCase> {};

// Two frames bring the tweens to 0.2 of 0.5 s, then one party is destroyed and ten more frames run
// well past their end. Destruction takes effect only at a frame's end, so an unchanged x also
// means that the tweens take no step in the frame still to come. The target's position isn't read
// when the target itself was destroyed.
TEST_P(OwnedTweens, EndWithTheirOwnerWithoutStepOrCompletion) {
  const OwnerCase& c = GetParam();
  MoverWorld w;
  w.runner.run(2);
  const float xBefore = w.target.position().x;
  switch (c.gone) {
    case Gone::Nothing: break;
    case Gone::Behaviour: w.engine.destroy(w.mover); break;
    case Gone::ItsObject: w.engine.destroy(w.holder); break;
    case Gone::Target: w.engine.destroy(w.target); break;
  }
  w.runner.run(10);
  EXPECT_EQ(w.seen, c.completions);
  if (c.gone == Gone::Nothing) {
    EXPECT_FLOAT_EQ(w.target.position().x, 10);
  } else if (c.gone != Gone::Target) {
    EXPECT_FLOAT_EQ(w.target.position().x, xBefore);  // no further step
  }
  EXPECT_EQ(w.engine.tweens().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, OwnedTweens,
                         ::testing::Values(OwnerCase{"ownerStays", Gone::Nothing, 1},
                                           OwnerCase{"behaviourDestroyed", Gone::Behaviour, 0},
                                           OwnerCase{"itsObjectDestroyed", Gone::ItsObject, 0},
                                           OwnerCase{"targetDestroyed", Gone::Target, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// The holder is only marked for destruction here, as no frame has run since the request.
// Cancelling with true asks for completions, but one whose owner is already marked must not be
// called.
TEST(OwnedTweens, CancelWithCompletionSkipsADestroyedOwner) {
  MoverWorld w;
  w.engine.destroy(w.holder);
  w.engine.tweens().cancel(w.target, true);
  w.runner.run(1);
  EXPECT_EQ(w.seen, 0);
}

// ------------------------------------------------------------ nested sequences

class Script : public eng::Behaviour {
 public:
  std::vector<std::string> log;
  eng::SequenceId outerId = 0;

  // The name is taken by value so that the coroutine keeps its own copy across waits; a reference
  // to the caller's temporary could dangle. With 0 frames it ends without waiting at all.
  eng::Sequence Inner(std::string name, int frames) {
    log.push_back(name + " begins");
    for (int i = 0; i < frames; ++i) co_await eng::NextFrame{};
    log.push_back(name + " ends");
  }
  eng::Sequence Outer() {
    log.push_back("outer begins");
    co_await Inner("first", 3);
    log.push_back("outer after first");
    co_await Inner("instant", 0);
    log.push_back("outer after instant");
    co_await eng::WaitForSeconds{0.1f};
    co_await Inner("second", 2);
    log.push_back("outer ends");
  }
  // Calls itself down to depth 3, where the single timed wait holds up all four levels. The "back
  // at" lines then show the order in which they resume, 3 to 0.
  eng::Sequence Deep(int depth) {
    log.push_back("depth " + std::to_string(depth));
    if (depth < 3) co_await Deep(depth + 1);
    else co_await eng::WaitForSeconds{1};
    log.push_back("back at " + std::to_string(depth));
  }
};

struct NestedFixture : ::testing::Test {
  Engine engine;
  eng::HeadlessRunner runner{engine, 0.05f};
  GameObject& obj = engine.createObject("obj");
  Script& s = obj.addComponent<Script>();
  std::int64_t frameOf(const std::string& entry, const std::vector<std::pair<std::string, std::int64_t>>& at) {
    for (const auto& [e, f] : at)
      if (e == entry) return f;
    return -1;
  }
};

// record() stamps the entries added since its last call with the current frame number. It runs
// after the start and after each single frame, so no entry gets a later frame's number. Equal
// numbers show that the outer sequence resumes without losing a frame.
TEST_F(NestedFixture, OuterResumesInTheFrameTheInnerEnds) {
  std::vector<std::pair<std::string, std::int64_t>> at;
  std::size_t seen = 0;
  auto record = [&] {
    for (; seen < s.log.size(); ++seen) at.emplace_back(s.log[seen], engine.time().frameCount);
  };
  runner.run(1);
  s.startSequence(s.Outer());
  record();
  for (int i = 0; i < 20; ++i) {
    runner.run(1);
    record();
  }
  const std::vector<std::string> expected = {"outer begins",  "first begins",   "first ends",  "outer after first",
                                             "instant begins", "instant ends",  "outer after instant",
                                             "second begins", "second ends",    "outer ends"};
  EXPECT_EQ(s.log, expected);
  EXPECT_EQ(frameOf("first ends", at), frameOf("outer after first", at));
  EXPECT_EQ(frameOf("first ends", at) - frameOf("first begins", at), 3);
  EXPECT_EQ(frameOf("instant ends", at), frameOf("outer after instant", at));
  EXPECT_EQ(frameOf("second ends", at), frameOf("outer ends", at));
}

// The innermost wait of 1 s takes about 20 frames of 0.05 s, so 30 leave room for unwinding.
TEST_F(NestedFixture, NestingGoesAsDeepAsWantedAndUnwindsInOrder) {
  s.startSequence(s.Deep(0));
  runner.run(30);
  const std::vector<std::string> expected = {"depth 0",  "depth 1",  "depth 2",  "depth 3",
                                             "back at 3", "back at 2", "back at 1", "back at 0"};
  EXPECT_EQ(s.log, expected);
}

// After one frame the outer sequence is waiting inside "first", which needs three. Only the outer
// id is stopped, and 20 more frames would have let an inner sequence left running log its end.
TEST_F(NestedFixture, StoppingTheOuterStopsTheInner) {
  const eng::SequenceId id = s.startSequence(s.Outer());
  runner.run(1);
  s.stopSequence(id);
  runner.run(20);
  EXPECT_EQ(s.log, (std::vector<std::string>{"outer begins", "first begins"}));
}

// 40 frames are 2 s, twice the innermost wait, so a sequence still alive would have logged its way
// back.
TEST_F(NestedFixture, DeactivatingTheObjectStopsBoth) {
  s.startSequence(s.Deep(0));
  runner.run(1);
  obj.setActive(false);
  runner.run(40);
  EXPECT_EQ(s.log.size(), 4u);  // the four beginnings, no unwinding
}

TEST_F(NestedFixture, DestroyingTheObjectMidWayFreesEveryFrame) {
  s.startSequence(s.Deep(0));
  runner.run(2);
  engine.destroy(obj);
  runner.run(40);  // the sanitizers report a leak or a use after free
  EXPECT_EQ(engine.objectCount(), 0u);
}

}  // namespace
