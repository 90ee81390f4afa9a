// Hook order, templates, activation and destruction of scene objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"

namespace {

using eng::Behaviour;
using eng::Engine;
using eng::GameObject;
using eng::Vec3;

// Every Recorder appends to this one list, so it shows the order of calls across objects. It
// outlives each test's engine, which is why SetUp empties it.
std::vector<std::string> g_log;

struct Recorder : Behaviour {
  std::string id = "r";
  int tuning = 0;
  int tuningSeenInAwake = -1;
  void awake() override {
    tuningSeenInAwake = tuning;
    g_log.push_back(id + ".awake");
  }
  void onEnable() override { g_log.push_back(id + ".onEnable"); }
  void start() override { g_log.push_back(id + ".start"); }
  void fixedUpdate() override { g_log.push_back(id + ".fixed"); }
  void update() override { g_log.push_back(id + ".update"); }
  void lateUpdate() override { g_log.push_back(id + ".late"); }
  void onDisable() override { g_log.push_back(id + ".onDisable"); }
  void onDestroy() override { g_log.push_back(id + ".onDestroy"); }
};

// Builds two levels: a root whose Recorder gets the id and tuning, and a child whose Recorder is
// named after it, so "a" yields "a" and "a/child". The lambda captures both arguments by value
// because it runs after this function has returned.
eng::Template recorderTemplate(std::string id, int tuning) {
  return {"Thing", [id, tuning](GameObject& root) {
            auto& r = root.addComponent<Recorder>();
            r.id = id;
            r.tuning = tuning;
            GameObject& child = root.engine().createObject("Child", &root);
            child.addComponent<Recorder>().id = id + "/child";
          }};
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  Engine engine;
  eng::HeadlessRunner runner{engine, 0.02f};  // exactly one physics step per frame
};

// Each phase runs over all behaviours before the next begins, so "b/child.start" comes before
// "a.fixed". Only awake and onEnable come in pairs, since each behaviour gets both before the next
// one wakes.
TEST_F(Lifecycle, HooksRunInTheDocumentedOrder) {
  engine.instantiate(recorderTemplate("a", 0), {});
  engine.instantiate(recorderTemplate("b", 0), {});
  runner.run(2);
  const std::vector<std::string> expected{
      // build scope: awake + onEnable per behaviour in creation order
      "a.awake", "a.onEnable", "a/child.awake", "a/child.onEnable", "b.awake", "b.onEnable", "b/child.awake",
      "b/child.onEnable",
      // frame 1: starts, physics step, update, late
      "a.start", "a/child.start", "b.start", "b/child.start", "a.fixed", "a/child.fixed", "b.fixed", "b/child.fixed",
      "a.update", "a/child.update", "b.update", "b/child.update", "a.late", "a/child.late", "b.late", "b/child.late",
      // frame 2: no starts again
      "a.fixed", "a/child.fixed", "b.fixed", "b/child.fixed", "a.update", "a/child.update", "b.update",
      "b/child.update", "a.late", "a/child.late", "b.late", "b/child.late"};
  EXPECT_EQ(g_log, expected);
}

// The position given to instantiate() is a world position even under a parent: x 12 below a parent
// at 10 leaves a local x of 2. An awake() that ran before the template's function set the tuning
// would have seen 0, not 42.
TEST_F(Lifecycle, TemplateTuningIsSetBeforeAwakeAndPlacedAtThePosition) {
  GameObject& parent = engine.createObject("Parent");
  parent.setPosition({10, 0, 0});
  GameObject& obj = engine.instantiate(recorderTemplate("a", 42), {12, 3, 0}, &parent);
  EXPECT_EQ(obj.getComponent<Recorder>()->tuningSeenInAwake, 42);
  EXPECT_EQ(obj.parent(), &parent);
  EXPECT_EQ(obj.position(), (Vec3{12, 3, 0}));
  EXPECT_EQ(obj.localPosition(), (Vec3{2, 3, 0}));
  EXPECT_NE(obj.find("Child"), nullptr);
}

// 600 frames of 1/60 s make 10 s, and 10 / 0.02 = 500 steps, so some frames run no step. The
// fixture's own runner can't show this, as its frames match steps one to one.
TEST_F(Lifecycle, SixtyHertzFramesGiveFiftyPhysicsStepsASecond) {
  Engine e;
  eng::HeadlessRunner r(e);  // 1/60 s frames
  struct Counter : Behaviour {
    int steps = 0;
    void fixedUpdate() override { ++steps; }
  };
  auto& c = e.createObject("c").addComponent<Counter>();
  r.run(600);
  EXPECT_EQ(c.steps, 500);
  EXPECT_NEAR(e.time().time, 10.0, 1e-6);
}

// A behaviour added to an inactive object isn't even woken. Activation catches up on awake and
// onEnable before the usual frame hooks; after disabling, the next frame adds nothing to
// onDisable.
TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
  GameObject& obj = engine.createObject("late");
  obj.setActive(false);
  auto& r = obj.addComponent<Recorder>();
  runner.run(1);
  EXPECT_TRUE(g_log.empty());
  obj.setActive(true);
  runner.run(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.fixed", "r.update", "r.late"}));
  g_log.clear();
  r.setEnabled(false);
  runner.run(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.onDisable"}));
}

// Switching off the root leaves the child's own flag set and changes only its state in the
// hierarchy. The log is compared before another frame runs, so onDisable must come from inside
// setActive(), parent first.
TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtree) {
  GameObject& root = engine.instantiate(recorderTemplate("a", 0), {});
  runner.run(1);
  g_log.clear();
  root.setActive(false);
  EXPECT_FALSE(root.find("Child")->activeInHierarchy());
  EXPECT_TRUE(root.find("Child")->activeSelf());
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.onDisable", "a/child.onDisable"}));
  runner.run(1);
  EXPECT_EQ(g_log.size(), 2u);  // nothing updates while inactive
}

// The object asks for its own destruction while its update() is still running, so removal has to
// wait. The child goes with its parent, and the counts show that asking twice runs onDestroy only
// once.
TEST_F(Lifecycle, DestroyingInsideUpdateTakesEffectAtTheEndOfTheFrame) {
  struct SelfDestruct : Behaviour {
    int updates = 0;
    void update() override {
      ++updates;
      engine().destroy(gameObject());
      engine().destroy(gameObject());  // twice is harmless
    }
    void onDestroy() override { g_log.push_back("gone"); }
  };
  GameObject& obj = engine.createObject("bomb");
  auto& sd = obj.addComponent<SelfDestruct>();
  engine.createObject("kid", &obj).addComponent<Recorder>();
  // Plain references would dangle after the frame; a handle turns false once its target is gone.
  eng::Handle<GameObject> handle(obj);
  eng::Handle<SelfDestruct> behaviour(sd);
  runner.run(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(behaviour);
  EXPECT_EQ(engine.find("kid"), nullptr);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "gone"), 1);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.onDestroy"), 1);
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
  GameObject& obj = engine.createObject("timed");
  eng::Handle<GameObject> handle(obj);
  engine.destroy(obj, 0.1f);
  runner.run(4);  // 0.08 s
  EXPECT_TRUE(handle);
  runner.run(1);  // 0.10 s
  EXPECT_FALSE(handle);
}

// Two objects share name and tag, so the single-result finders must return the one created first.
// Only the second has a Recorder, so the search by type has to pass over the first.
TEST_F(Lifecycle, FindByNameTagAndType) {
  GameObject& a = engine.createObject("Coin");
  a.setTag("Bonus");
  GameObject& b = engine.createObject("Coin");
  b.setTag("Bonus");
  b.addComponent<Recorder>();
  GameObject& hidden = engine.createObject("Hidden");
  hidden.setActive(false);
  EXPECT_EQ(engine.find("Coin"), &a);
  EXPECT_EQ(engine.findWithTag("Bonus"), &a);
  EXPECT_EQ(engine.findAllWithTag("Bonus").size(), 2u);
  EXPECT_EQ(engine.find("Hidden"), nullptr);  // inactive objects are not found
  EXPECT_EQ(engine.findObjectOfType<Recorder>(), b.getComponent<Recorder>());
}

// Every finder skips what was switched off, what hangs below something
// switched off, and what was destroyed once the frame has ended; a destroy
// asked for in this frame still leaves the object findable until then.
TEST_F(Lifecycle, FindersSkipSwitchedOffAndDestroyedObjects) {
  struct Case {
    const char* what;
    std::function<void(GameObject& obj, GameObject& parent)> act;
    // 0 checks straight after the action; 1 lets a frame end first, which is when a requested
    // destroy is carried out.
    int framesAfter;
    bool found;
  };
  const std::vector<Case> cases{
      {"untouched", [](GameObject&, GameObject&) {}, 0, true},
      {"switched off", [](GameObject& o, GameObject&) { o.setActive(false); }, 0, false},
      {"parent switched off", [](GameObject&, GameObject& p) { p.setActive(false); }, 0, false},
      {"switched off and on",
       [](GameObject& o, GameObject&) {
         o.setActive(false);
         o.setActive(true);
       },
       0, true},
      {"destroyed, same frame", [this](GameObject& o, GameObject&) { engine.destroy(o); }, 0, true},
      {"destroyed, a frame later", [this](GameObject& o, GameObject&) { engine.destroy(o); }, 1, false},
      {"parent destroyed, a frame later", [this](GameObject&, GameObject& p) { engine.destroy(p); }, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& parent = engine.createObject("Holder");
    GameObject& obj = engine.createObject("Seeker", &parent);
    obj.setTag("Sought");
    obj.addComponent<Recorder>();
    eng::Handle<GameObject> holder(parent);
    c.act(obj, parent);
    runner.run(c.framesAfter);
    const bool byTag = !engine.findAllWithTag("Sought").empty();
    EXPECT_EQ(byTag, c.found);
    EXPECT_EQ(engine.findWithTag("Sought") != nullptr, c.found);
    EXPECT_EQ(engine.find("Seeker") != nullptr, c.found);
    EXPECT_EQ(engine.findObjectOfType<Recorder>() != nullptr, c.found);
    EXPECT_EQ(engine.findObjectsOfType<Recorder>().size(), c.found ? 1u : 0u);
    // The handle is already empty where the case destroyed the parent. Removing the holder takes
    // the Seeker along, even if a destroy request for it is still pending, and the check below
    // makes sure nothing is left for the next case to find.
    if (holder) engine.destroyImmediate(*holder);
    runner.run(1);
    EXPECT_TRUE(engine.findAllWithTag("Sought").empty());
  }
}

// Only Keeper is marked to survive, yet its child stays too, while MenuThing goes. The count of
// builds shows that loading another scene doesn't build the menu again.
TEST_F(Lifecycle, SceneLoadKeepsOnlySurvivors) {
  int menuBuilds = 0;
  engine.registerScene("MenuScene", [&](Engine& e) {
    ++menuBuilds;
    e.createObject("MenuThing");
  });
  engine.registerScene("GameScene", [](Engine& e) { e.createObject("GameThing"); });
  engine.loadScene("MenuScene");
  runner.run(1);
  GameObject& keeper = engine.createObject("Keeper");
  keeper.setDontDestroyOnLoad(true);
  engine.createObject("KeeperChild", &keeper);
  struct Asker : Behaviour {
    bool loaded = false;
    bool asked = false;
    void update() override {
      // The object survives the load, so update() runs again afterwards; without the flag it would
      // ask for the scene anew.
      if (asked) return;
      asked = true;
      engine().loadSceneAsync("GameScene", [this] { loaded = true; });
    }
  };
  keeper.addComponent<Asker>();
  runner.run(1);
  EXPECT_FALSE(keeper.getComponent<Asker>()->loaded);  // asynchronous: not at the end of the frame that asked
  runner.run(1);
  EXPECT_TRUE(keeper.getComponent<Asker>()->loaded);
  EXPECT_EQ(engine.activeScene(), "GameScene");
  EXPECT_EQ(engine.find("MenuThing"), nullptr);
  EXPECT_NE(engine.find("GameThing"), nullptr);
  EXPECT_NE(engine.find("Keeper"), nullptr);
  EXPECT_NE(keeper.find("KeeperChild"), nullptr);
  EXPECT_EQ(menuBuilds, 1);
}

// The rotation is a half turn about y, which negates x and leaves y alone: 5 - 0.7 = 4.3 and 2 +
// 1.4 = 3.4. Scale applies to the offset before the parent's position is added, giving a height of
// 2 + 1.4 * 0.55 = 2.77.
TEST_F(Lifecycle, MirroredParentFlipsItsChildren) {
  GameObject& player = engine.createObject("Player");
  GameObject& gun = engine.createObject("Gun", &player);
  gun.setLocalPosition({0.7f, 1.4f, 0});
  player.setPosition({5, 2, 0});
  player.setRotation({0, 1, 0, 0});  // face left
  EXPECT_NEAR(gun.position().x, 4.3f, 1e-5);
  EXPECT_NEAR(gun.position().y, 3.4f, 1e-5);
  EXPECT_EQ(player.rotation().y, 1);
  player.setLocalScale({0.9f, 0.55f, 1});
  EXPECT_NEAR(gun.position().y, 2 + 1.4f * 0.55f, 1e-5);
  // Re-parenting keeps the world position.
  const Vec3 before = gun.position();
  // Without a parent the local position is the world position, so it has to be rewritten, from an
  // offset of (0.7, 1.4) to about (4.37, 2.77).
  gun.setParent(nullptr);
  EXPECT_NEAR(gun.position().x, before.x, 1e-5);
  EXPECT_NEAR(gun.position().y, before.y, 1e-5);
}

}  // namespace

namespace {

struct Late : eng::Subsystem {
  explicit Late(eng::Engine&) {}
  void fixedStep(float) override { ++steps; }
  int steps = 0;
};

// The first request creates Late and later ones must return the same instance, or its count would
// not build up. Three frames give three steps; expecting at least 2 lets Late join either in the
// pass that creates it or in the next.
TEST(Subsystems, OneCreatedDuringAPassJoinsWithoutBreakingIt) {
  eng::Engine engine;
  struct First : eng::Subsystem {
    explicit First(eng::Engine& e) : engine(e) {}
    void fixedStep(float) override { engine.system<Late>(); }  // grows the list mid-pass
    eng::Engine& engine;
  };
  engine.system<First>();
  eng::HeadlessRunner runner(engine, 0.02f);
  runner.run(3);
  EXPECT_GE(engine.system<Late>().steps, 2);
}

}  // namespace
