// Trigger contacts: enter, stay and exit for every kind of pair, and what
// happens when a collider goes away in the middle of one.
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTest.h"

namespace physics_test {
namespace {

using eng::BodyType;
using eng::Vec2;

// Moves its object by a fixed step before every physics step, the way game
// code (or a tween) moves things.
struct Mover : eng::Behaviour {
  Vec2 step;
  void fixedUpdate() override { gameObject().translate(step); }
};

struct PairCase {
  const char* name;
  std::optional<BodyType> mover;  // nullopt: a bodiless (static) collider
  bool moverTrigger;
  std::optional<BodyType> zone;
  bool zoneTrigger;
};

std::string caseName(const ::testing::TestParamInfo<PairCase>& c) { return c.param.name; }
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// The mover (1x1) crosses the zone (2x2) at 0.1 per step from x = -3: it
// touches from step 15 (x = -1.5) to step 45 (x = 1.5), closer than the skin.
TEST_P(TriggerPairs, EnterOnceThenStayEveryStepThenExitOnce) {
  const PairCase& p = GetParam();
  physics().setGravity({0, 0});
  auto& zone = box("Zone", {0, 0}, {2, 2}, p.zone, p.zoneTrigger);
  auto& mover = box("Mover", {-3, 0}, {1, 1}, p.mover, p.moverTrigger);
  mover.gameObject().addComponent<Mover>().step = {0.1f, 0};
  auto& zoneLog = log(zone);
  auto& moverLog = log(mover);

  std::vector<std::string> expected(14, "");
  expected.push_back("enter");
  for (int i = 16; i <= 45; ++i) expected.push_back("stay");
  expected.push_back("exit");
  expected.push_back("");
  std::vector<std::string> seen;
  std::size_t before = 0;
  for (int step = 1; step <= 47; ++step) {
    runner.run(1);
    std::string now;
    for (std::size_t i = before; i < zoneLog.events.size(); ++i) now += zoneLog.events[i].substr(0, zoneLog.events[i].find(' '));
    before = zoneLog.events.size();
    seen.push_back(now);
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(zoneLog.count("enter Mover"), 1);
  EXPECT_EQ(moverLog.count("enter Zone"), 1);
  EXPECT_EQ(moverLog.count("stay Zone"), 30);
  EXPECT_EQ(moverLog.count("exit Zone"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBodyType, TriggerPairs,
    ::testing::Values(PairCase{"KinematicTriggerStaticSolid", BodyType::Kinematic, true, std::nullopt, false},
                      PairCase{"KinematicSolidStaticTrigger", BodyType::Kinematic, false, std::nullopt, true},
                      PairCase{"StaticTriggerMovedIntoStatic", std::nullopt, true, std::nullopt, false},
                      PairCase{"KinematicKinematicTriggers", BodyType::Kinematic, true, BodyType::Kinematic, true},
                      PairCase{"DynamicTriggerStaticBody", BodyType::Dynamic, true, BodyType::Static, false},
                      PairCase{"StaticTriggerOnTrigger", std::nullopt, true, std::nullopt, true}),
    caseName);

TEST_F(PhysicsTest, DisablingAColliderMidContactSendsOneExitThenEnterWhenBack) {
  auto& zone = box("Zone", {0, 0}, {2, 2}, std::nullopt, true);
  auto& block = box("Block", {0.5f, 0}, {1, 1});
  auto& zoneLog = log(zone);
  auto& blockLog = log(block);
  runner.run(3);
  ASSERT_EQ(zoneLog.count("enter Block"), 1);
  block.setEnabled(false);
  runner.run(3);
  EXPECT_EQ(zoneLog.count("exit Block"), 1);
  EXPECT_EQ(blockLog.count("exit Zone"), 1);  // its object is still there and hears it too
  EXPECT_EQ(zoneLog.count("stay Block"), 2);  // none after the exit
  block.setEnabled(true);
  runner.run(1);
  EXPECT_EQ(zoneLog.count("enter Block"), 2);
}

TEST_F(PhysicsTest, DeactivatingAnObjectEndsTheContactsOfItsChildColliders) {
  auto& zone = box("Zone", {0, 0}, {2, 2}, std::nullopt, true);
  eng::GameObject& holder = engine.createObject("Holder");
  box("Feet", {0, 0}, {1, 1}, std::nullopt, false, &holder);
  auto& zoneLog = log(zone);
  runner.run(2);
  holder.setActive(false);
  runner.run(2);
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter Feet", "stay Feet", "exit Feet"}));
}

TEST_F(PhysicsTest, BodilessCollidersOfOneHierarchyIgnoreEachOtherButNotTheirNeighbours) {
  auto& block = box("Block", {0, 0}, {1, 1});
  auto& zone = box("Zone", {0, 0.6f}, {0.8f, 0.4f}, std::nullopt, true, &block.gameObject());
  box("Neighbour", {0.9f, 0}, {1, 1});
  auto& zoneLog = log(zone);
  runner.run(2);
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter Neighbour", "stay Neighbour"}));
}

// Destroys what its trigger touches, at the end of the frame or at once.
struct Eater : eng::Behaviour {
  bool immediately = false;
  void onTriggerEnter(eng::Collider2D& other) override {
    if (immediately) engine().destroyImmediate(other.gameObject());
    else engine().destroy(other.gameObject());
  }
};

class DestroyOnEnter : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyOnEnter, IsSafeAndTheEaterHearsTheExit) {
  auto& mouth = box("Mouth", {-1, 0}, {2, 2}, std::nullopt, true);
  auto& mouthLog = log(mouth);  // before the eater, so it hears the enter too
  mouth.gameObject().addComponent<Eater>().immediately = GetParam();
  auto& coin = box("Coin", {0, 0}, {1, 1}, BodyType::Kinematic, true);
  box("Neighbour", {0.9f, 0}, {1, 1}, std::nullopt, true);  // touches the coin only
  log(coin);
  runner.run(3);
  EXPECT_EQ(mouthLog.count("enter Coin"), 1);
  EXPECT_EQ(mouthLog.count("exit Coin"), 1);
  EXPECT_EQ(mouthLog.count("stay Coin"), 0);
  EXPECT_EQ(engine.find("Coin"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DeferredAndImmediate, DestroyOnEnter, ::testing::Bool());

// Destroys what its trigger touches at once and makes a new object with a
// collider of the same kind, far away: it may take the place in memory the
// destroyed one had.
struct Replacer : eng::Behaviour {
  ContactLog* newcomer = nullptr;
  void onTriggerEnter(eng::Collider2D& other) override {
    engine().destroyImmediate(other.gameObject());
    eng::GameObject& o = engine().createObject("Newcomer");
    o.setPosition({50, 50});
    auto& c = o.addComponent<eng::BoxCollider2D>();
    c.setTrigger(true);
    newcomer = &o.addComponent<ContactLog>();
  }
};

TEST_F(PhysicsTest, ReportsWaitingForADestroyedColliderReachNoColliderMadeAfterIt) {
  auto& mouth = box("Mouth", {-3, 0}, {2, 2}, std::nullopt, true);
  auto& replacer = mouth.gameObject().addComponent<Replacer>();
  auto& coin = box("Coin", {3, 0}, {1, 1}, std::nullopt, true);
  log(coin);
  auto& neighbour = box("Neighbour", {3.5f, 0}, {1, 1}, std::nullopt, true);
  auto& neighbourLog = log(neighbour);
  runner.run(1);
  ASSERT_EQ(neighbourLog.events, (std::vector<std::string>{"enter Coin"}));
  // In one step the coin leaves the neighbour and meets the mouth; enters go
  // out first, so the mouth replaces it before its exit is delivered.
  coin.gameObject().setPosition({-3, 0});
  runner.run(1);
  ASSERT_NE(replacer.newcomer, nullptr);
  runner.run(1);
  EXPECT_TRUE(replacer.newcomer->events.empty());
  EXPECT_EQ(neighbourLog.count("exit Newcomer"), 0);
}

TEST_F(PhysicsTest, LayerMatrixBlocksTriggerAndSolidContacts) {
  physics().setLayersCollide(8, 9, false);
  auto& ground = box("Ground", {0, 0}, {10, 1});
  auto& zone = box("Zone", {0, 3}, {2, 2}, std::nullopt, true);
  auto& falling = box("Box", {0, 3}, {1, 1}, BodyType::Dynamic);
  ground.gameObject().setLayer(9);
  zone.gameObject().setLayer(9);
  falling.gameObject().setLayer(8);
  auto& boxLog = log(falling);
  runner.run(75);
  EXPECT_TRUE(boxLog.events.empty());
  EXPECT_LT(pos(falling).y, -2.f);  // fell through the ground
}

TEST_F(PhysicsTest, IgnoringAPairEndsItsContactUntilAllowedAgain) {
  auto& zone = box("Zone", {0, 0}, {2, 2}, std::nullopt, true);
  auto& block = box("Block", {0.5f, 0}, {1, 1});
  auto& zoneLog = log(zone);
  runner.run(1);
  physics().ignoreCollision(zone, block);
  runner.run(2);
  physics().ignoreCollision(zone, block, false);
  runner.run(1);
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter Block", "exit Block", "enter Block"}));
}

// Hears enters only, as most behaviours do.
struct EnterCounter : eng::Behaviour {
  int enters = 0;
  void onTriggerEnter(eng::Collider2D&) override { ++enters; }
};

TEST_F(PhysicsTest, ABehaviourThatHearsStaysJoiningATouchingObjectHearsThemFromTheNextStep) {
  auto& zone = box("Zone", {0, 0}, {2, 2}, std::nullopt, true);
  auto& block = box("Block", {0.5f, 0}, {1, 1});
  auto& enters = zone.gameObject().addComponent<EnterCounter>();
  block.gameObject().addComponent<EnterCounter>();
  runner.run(5);  // long enough for the stays nobody hears to stop being asked for
  ASSERT_EQ(enters.enters, 1);
  auto& zoneLog = log(zone);
  runner.run(1);
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"stay Block"}));
  zone.gameObject().engine().destroy(zoneLog);
  runner.run(3);
  auto& blockLog = log(block);
  runner.run(2);
  EXPECT_EQ(blockLog.events, (std::vector<std::string>{"stay Zone", "stay Zone"})) << "the other side too";
}

// The physics offers a behaviour the contacts its class handles however the
// class declares the hooks (here privately).
class PrivateContacts : public eng::Behaviour {
 public:
  std::vector<std::string> events;

 private:
  void onTriggerEnter(eng::Collider2D& o) override { events.push_back("enter " + o.gameObject().name()); }
  void onTriggerStay(eng::Collider2D& o) override { events.push_back("stay " + o.gameObject().name()); }
  void onTriggerExit(eng::Collider2D& o) override { events.push_back("exit " + o.gameObject().name()); }
};

TEST_F(PhysicsTest, ContactsReachHooksTheBehavioursClassDeclaresPrivately) {
  auto& zone = box("Zone", {0, 0}, {2, 2}, std::nullopt, true);
  auto& mover = box("Mover", {5, 0}, {1, 1}, BodyType::Kinematic);
  auto& heard = zone.gameObject().addComponent<PrivateContacts>();
  runner.run(1);
  mover.gameObject().setPosition({0.5f, 0, 0});
  runner.run(2);
  mover.gameObject().setPosition({5, 0, 0});
  runner.run(1);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"enter Mover", "stay Mover", "exit Mover"}));
}

}  // namespace
}  // namespace physics_test
