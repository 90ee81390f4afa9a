// Scheduled calls, sequences and the clock, including time scale 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"

namespace {

using eng::Behaviour;
using eng::Engine;
using eng::GameObject;

// Plays a headless engine frame by frame and checks when delayed calls, coroutine sequences and
// tweens run. The fixture holds an engine, a runner with 0.01 s frames and one object with two
// Caller components, whose callbacks append to a list that is compared with the expected order.
// Time moves when runner.run(n) plays n frames, so expected results come from counting frames.
// Sequencer logs the stages of a coroutine in the same way, for waits on a frame, game time, real
// time and a condition. The last test compares seeded random generators and needs no engine.
struct Caller : Behaviour {
  std::vector<std::string> calls;
  void record(const std::string& s) { calls.push_back(s); }
};

class Scheduling : public ::testing::Test {
 protected:
  // Must stay the first member: runner, obj, a and b are initialised from it in declaration order,
  // and it is destroyed after them.
  Engine engine;
  eng::HeadlessRunner runner{engine, 0.01f};
  GameObject& obj = engine.createObject("obj");
  Caller& a = obj.addComponent<Caller>();
  Caller& b = obj.addComponent<Caller>();
};

TEST_F(Scheduling, CallsFireAfterTheirDelayInDueOrder) {
  a.invoke("Late", 0.05f, [&] { a.record("Late"); });
  a.invoke("Early", 0.02f, [&] { a.record("Early"); });
  // Same delay as "Early" but scheduled after it, so the check below also fixes the order of ties:
  // first scheduled, first run.
  a.invoke("AlsoEarly", 0.02f, [&] { a.record("AlsoEarly"); });
  runner.run(1);
  EXPECT_TRUE(a.calls.empty());
  runner.run(1);  // 0.02
  EXPECT_EQ(a.calls, (std::vector<std::string>{"Early", "AlsoEarly"}));
  runner.run(3);
  EXPECT_EQ(a.calls.back(), "Late");
  EXPECT_FALSE(a.isInvoking());
}

TEST_F(Scheduling, CancelByNameTouchesOnlyThatBehavioursCallsOfThatName) {
  a.invoke("WalkAnimation", 0.03f, [&] { a.record("a.walk"); });
  a.invoke("WalkAnimation", 0.04f, [&] { a.record("a.walk2"); });
  a.invoke("Other", 0.03f, [&] { a.record("a.other"); });
  b.invoke("WalkAnimation", 0.03f, [&] { b.record("b.walk"); });
  EXPECT_TRUE(a.isInvoking("WalkAnimation"));
  a.cancelInvoke("WalkAnimation");
  EXPECT_FALSE(a.isInvoking("WalkAnimation"));
  EXPECT_TRUE(b.isInvoking("WalkAnimation"));
  runner.run(5);
  EXPECT_EQ(a.calls, (std::vector<std::string>{"a.other"}));
  EXPECT_EQ(b.calls, (std::vector<std::string>{"b.walk"}));
}

TEST_F(Scheduling, RepeatingCallsRunUntilCancelledAtMostOncePerFrame) {
  int n = 0;
  a.invokeRepeating("IncreaseJump", 0.01f, 0.01f, [&] { ++n; });
  runner.run(10);
  EXPECT_EQ(n, 10);
  eng::HeadlessRunner slow(engine, 0.05f);  // frames longer than the rate
  slow.run(4);
  // Four frames of 0.05 s span 20 periods of 0.01 s, yet the count rises by 4: a long frame does
  // not catch up on missed repeats.
  EXPECT_EQ(n, 14);
  a.cancelInvoke("IncreaseJump");
  runner.run(10);
  EXPECT_EQ(n, 14);
}

TEST_F(Scheduling, ACallCanCancelAnotherDueInTheSameFrame) {
  a.invoke("First", 0.01f, [&] {
    a.record("First");
    a.cancelInvoke("Second");
    a.invoke("Third", 0, [&] { a.record("Third"); });  // next frame, not this one
  });
  // Due in the same frame as "First" but scheduled after it, so it is already due when "First"
  // cancels it and still must not run.
  a.invoke("Second", 0.01f, [&] { a.record("Second"); });
  runner.run(1);
  EXPECT_EQ(a.calls, (std::vector<std::string>{"First"}));
  runner.run(1);
  EXPECT_EQ(a.calls, (std::vector<std::string>{"First", "Third"}));
}

TEST_F(Scheduling, DeactivatingOrDestroyingStopsCallsAndSequences) {
  int calls = 0, resumed = 0;
  struct Seq : Behaviour {
    int* counter = nullptr;
    eng::Sequence loop() {
      for (;;) {
        ++*counter;
        co_await eng::NextFrame{};
      }
    }
  };
  auto& s = obj.addComponent<Seq>();
  // Has to be set before startSequence, because the body runs at once to its first co_await and
  // writes through this pointer.
  s.counter = &resumed;
  s.startSequence(s.loop());
  a.invoke("Tick", 0.02f, [&] { ++calls; });
  // Switching off drops the pending call and the sequence for good; switching back on in the next
  // line does not bring them back.
  obj.setActive(false);
  obj.setActive(true);
  runner.run(5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(resumed, 1);  // only the part that ran inside startSequence
  // Scheduling while inactive does nothing either.
  obj.setActive(false);
  a.invoke("Tick", 0, [&] { ++calls; });
  obj.setActive(true);
  runner.run(2);
  EXPECT_EQ(calls, 0);
  a.invoke("Tick", 0.01f, [&] { ++calls; });
  // Destroyed before the frame in which the 0.01 s call falls due, so the call must be gone along
  // with its component.
  engine.destroy(obj);
  runner.run(3);
  EXPECT_EQ(calls, 0);
}

struct Sequencer : Behaviour {
  std::vector<std::string> log;
  bool flag = false;
  eng::Sequence script() {
    log.push_back("begin");
    co_await eng::NextFrame{};
    log.push_back("next-frame");
    co_await eng::WaitForSeconds{0.1f};
    log.push_back("after-game-0.1");
    co_await eng::WaitUntil{[this] { return flag; }};
    log.push_back("flag");
  }
  eng::Sequence realTime() {
    co_await eng::WaitForSecondsRealtime{0.05f};
    log.push_back("real-0.05");
  }
  eng::Sequence gameTime() {
    co_await eng::WaitForSeconds{0.05f};
    log.push_back("game-0.05");
  }
};

TEST_F(Scheduling, SequencesReadTopToBottom) {
  auto& s = obj.addComponent<Sequencer>();
  s.startSequence(s.script());
  EXPECT_EQ(s.log, (std::vector<std::string>{"begin"}));  // runs at once to its first wait
  runner.run(1);
  EXPECT_EQ(s.log.back(), "next-frame");
  // The 0.1 s wait starts in the frame that logged "next-frame" and takes ten more frames; after
  // nine it is still pending.
  runner.run(9);
  EXPECT_EQ(s.log.back(), "next-frame");
  runner.run(1);
  EXPECT_EQ(s.log.back(), "after-game-0.1");
  runner.run(3);
  // Still the three earlier entries: WaitUntil keeps the sequence waiting for as long as flag is
  // false.
  EXPECT_EQ(s.log.size(), 3u);
  s.flag = true;
  runner.run(1);
  EXPECT_EQ(s.log.back(), "flag");
}

TEST_F(Scheduling, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  struct Stepper : Behaviour {
    int steps = 0;
    void fixedUpdate() override { ++steps; }
  };
  auto& st = obj.addComponent<Stepper>();
  auto& s = obj.addComponent<Sequencer>();
  runner.run(1);
  // Fixed steps may already have run in the frame above, so the test compares with this count and
  // not with zero.
  const int stepsBefore = st.steps;
  int gameCalls = 0;
  a.invoke("CountDown", 0.03f, [&] { ++gameCalls; });
  s.startSequence(s.realTime());
  s.startSequence(s.gameTime());
  GameObject& mover = engine.createObject("mover");
  engine.tweens().moveX(mover, 10, 0.1f);                                   // game time
  engine.tweens().moveY(mover, 10, 0.1f).setIgnoreTimeScale();             // real time
  engine.setTimeScale(0);
  const double frozen = engine.time().time;
  runner.run(20);  // 0.2 s of real time
  EXPECT_EQ(engine.time().time, frozen);
  EXPECT_EQ(st.steps, stepsBefore);
  EXPECT_EQ(gameCalls, 0);
  EXPECT_EQ(s.log, (std::vector<std::string>{"real-0.05"}));
  EXPECT_FLOAT_EQ(mover.position().x, 0);
  EXPECT_FLOAT_EQ(mover.position().y, 10);
  engine.setTimeScale(1);
  // Ten frames give 0.1 s of game time, enough for the 0.03 s call, the 0.05 s wait and the whole
  // 0.1 s tween. The 20 frozen frames counted towards none of them.
  runner.run(10);
  EXPECT_EQ(gameCalls, 1);
  EXPECT_EQ(s.log.back(), "game-0.05");
  EXPECT_FLOAT_EQ(mover.position().x, 10);
}

TEST_F(Scheduling, ASequenceCanStopItself) {
  struct Quitter : Behaviour {
    int ran = 0;
    eng::Sequence run() {
      for (;;) {
        // The body carries on to its co_await after this call, so the coroutine must stay alive
        // until it suspends. The count reaches 3 in the second frame: once inside startSequence,
        // then once a frame.
        if (++ran == 3) stopAllSequences();
        co_await eng::NextFrame{};
      }
    }
  };
  auto& q = obj.addComponent<Quitter>();
  q.startSequence(q.run());
  runner.run(10);
  EXPECT_EQ(q.ran, 3);
}

TEST(Random, SameSeedSameNumbers) {
  eng::Random r1(1234), r2(1234), r3(99);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int v = r1.range(0, 10);
    EXPECT_EQ(v, r2.range(0, 10));
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
    // The |= does not short-circuit, so r3 draws in each round even after a difference has been
    // found.
    differs |= v != r3.range(0, 10);
    const float f = r1.range(-1.f, 1.f);
    EXPECT_EQ(f, r2.range(-1.f, 1.f));
    // The result is dropped; the draw keeps r3 on the same sequence of requests as r1 and r2.
    r3.range(-1.f, 1.f);
    EXPECT_GE(f, -1.f);
    // The float range may return its upper bound, while the integer range above stops short of it:
    // 0 to 10 gives at most 9.
    EXPECT_LE(f, 1.f);
  }
  EXPECT_TRUE(differs);
  // An empty integer range gives its lower bound.
  EXPECT_EQ(r1.range(5, 5), 5);
}

}  // namespace
