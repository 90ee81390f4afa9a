// Changes made at run time, to a collider's settings or to the objects it
// hangs from, take effect at the very next physics step, though a step only
// looks at colliders that changed.
#include <functional>
#include <ostream>
#include <string>

#include "tests/engine/physics/PhysicsTest.h"

namespace physics_test {
namespace {

using eng::BodyType;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

constexpr int kQuietLayer = 5;  // does not meet layer 0

// A bodiless trigger zone at the origin, and a solid probe under a holder
// object: at x = 3 (apart) or x = 0.25 (overlapping).
struct Scene {
  // The pointers own nothing. The test sets them all before prepare runs, so both callbacks may
  // use any of them.
  eng::BoxCollider2D* zone = nullptr;
  ContactLog* log = nullptr;
  eng::BoxCollider2D* probe = nullptr;
  GameObject* holder = nullptr;
  GameObject* near = nullptr;  ///< an empty object at x = 0.25
  eng::Physics2D* physics = nullptr;
  GameObject& probeObject() const { return probe->gameObject(); }
};

// One row of the table: a way to set the scene up, one change to it, and the single event that
// change must cause. The event must not occur during setup, or the test stops before the change is
// made.
struct ChangeCase {
  const char* name;
  bool overlapping;                        ///< where the holder starts
  std::function<void(Scene&)> prepare;     ///< before the first step
  // Must be set, because the test calls it unchecked; only prepare may be left empty.
  std::function<void(Scene&)> change;      ///< after three steps
  const char* expected;                    ///< what the zone hears at the next step
  bool endOfFrame = false;                 ///< the change itself lands at the end of the frame (a destroy)
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<ChangeCase>& c) { return c.param.name; }
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of ChangeCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// PhysicsTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ChangesTakeEffect : public PhysicsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangesTakeEffect, AtTheNextStep) {
  const ChangeCase& c = GetParam();
  physics().setLayersCollide(kQuietLayer, 0, false);
  Scene s;
  s.physics = &physics();
  s.zone = &box("Zone", {0, 0}, {1, 1}, std::nullopt, true);
  s.log = &log(*s.zone);
  s.holder = &engine.createObject("Holder");
  s.holder->setPosition({c.overlapping ? 0.25f : 3, 0, 0});
  // The probe starts exactly where its holder is, so its local position is zero. Scaling the
  // holder therefore widens the probe without shifting its centre.
  s.probe = &box("Probe", {c.overlapping ? 0.25f : 3, 0}, {1, 1}, std::nullopt, false, s.holder);
  s.near = &engine.createObject("Near");
  s.near->setPosition({0.25f, 0, 0});
  if (c.prepare) c.prepare(s);
  runner.run(3);
  // The log adds up over the whole run, so a count of zero here is what ties the later event to
  // the change.
  ASSERT_EQ(s.log->count(c.expected), 0) << "before the change";
  c.change(s);
  // A destroyed component lives until the frame ends, so the step of this frame still sees it. The
  // event is due one step later than in the other cases.
  if (c.endOfFrame) {
    runner.run(1);
    ASSERT_EQ(s.log->count(c.expected), 0) << "still there in the frame of the destroy";
  }
  runner.run(1);
  EXPECT_EQ(s.log->count(c.expected), 1) << "at the step after the change";
}

// Serves both layer cases: as preparation for LayerIn, and as the change itself in LayerOut.
const auto moveOut = [](Scene& s) { s.probeObject().setLayer(kQuietLayer); };

// The zone spans x from -0.5 to 0.5, and a probe that starts apart spans 2.5 to 3.5. Each change
// has to bridge that gap: size 6 reaches from 0 to 6, scale 7 from -0.5 to 6.5, and offset -3
// centres the probe on the zone. In ParentTurned the probe sits 3 above the holder, and a quarter
// turn swings it to 3 left of it, onto the origin. TriggerFlag first makes the zone solid, so that
// nothing is reported until the probe becomes a trigger.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ChangesTakeEffect,
    ::testing::Values(
        ChangeCase{"Size", false, {}, [](Scene& s) { s.probe->setSize({6, 1}); }, "enter Probe"},
        ChangeCase{"Offset", false, {}, [](Scene& s) { s.probe->setOffset({-3, 0}); }, "enter Probe"},
        ChangeCase{"TriggerFlag", true, [](Scene& s) { s.zone->setTrigger(false); },
                   [](Scene& s) { s.probe->setTrigger(true); }, "enter Probe"},
        ChangeCase{"TriggerFlagOff", true, {}, [](Scene& s) { s.zone->setTrigger(false); }, "exit Probe"},
        ChangeCase{"ObjectMoved", false, {}, [](Scene& s) { s.probeObject().setPosition({0.25f, 0, 0}); },
                   "enter Probe"},
        ChangeCase{"ParentMoved", false, {}, [](Scene& s) { s.holder->setPosition({0.25f, 0, 0}); }, "enter Probe"},
        ChangeCase{"ParentMovedAway", true, {}, [](Scene& s) { s.holder->translate({5, 0, 0}); }, "exit Probe"},
        ChangeCase{"ObjectScaled", false, {}, [](Scene& s) { s.probeObject().setLocalScale({7, 1, 1}); },
                   "enter Probe"},
        ChangeCase{"ParentScaled", false, {}, [](Scene& s) { s.holder->setLocalScale({7, 1, 1}); }, "enter Probe"},
        ChangeCase{"ParentTurned", false, [](Scene& s) { s.probeObject().setLocalPosition({0, 3, 0}); },
                   [](Scene& s) { s.holder->setRotation(eng::Quat::fromEulerZ(90)); }, "enter Probe"},
        ChangeCase{"Reparented", false, {}, [](Scene& s) { s.probeObject().setParent(s.near, false); },
                   "enter Probe"},
        ChangeCase{"Activated", true, [](Scene& s) { s.probeObject().setActive(false); },
                   [](Scene& s) { s.probeObject().setActive(true); }, "enter Probe"},
        ChangeCase{"ParentActivated", true, [](Scene& s) { s.holder->setActive(false); },
                   [](Scene& s) { s.holder->setActive(true); }, "enter Probe"},
        ChangeCase{"Enabled", true, [](Scene& s) { s.probe->setEnabled(false); },
                   [](Scene& s) { s.probe->setEnabled(true); }, "enter Probe"},
        ChangeCase{"Deactivated", true, {}, [](Scene& s) { s.probeObject().setActive(false); }, "exit Probe"},
        ChangeCase{"LayerIn", true, moveOut, [](Scene& s) { s.probeObject().setLayer(0); }, "enter Probe"},
        ChangeCase{"LayerOut", true, {}, moveOut, "exit Probe"},
        ChangeCase{"OffsetUnderABody", false,
                   [](Scene& s) { s.holder->addComponent<eng::Rigidbody2D>().setBodyType(BodyType::Kinematic); },
                   [](Scene& s) { s.probe->setOffset({-3, 0}); }, "enter Probe"},
        ChangeCase{"MovedWithinABody", false,
                   [](Scene& s) {
                     // Starts on the body's own centre at x = 3; the change to -2.75 then puts the
                     // probe at 0.25, while the body itself stays still.
                     s.probeObject().setLocalPosition({0, 0, 0});
                     s.holder->addComponent<eng::Rigidbody2D>().setBodyType(BodyType::Kinematic);
                   },
                   [](Scene& s) { s.probeObject().setLocalPosition({-2.75f, 0, 0}); }, "enter Probe"},
        ChangeCase{"BodyTurned", false,
                   [](Scene& s) {
                     // As in ParentTurned, a quarter turn takes (0, 3) to (-3, 0), which lands on
                     // the origin, but here it is a body that turns.
                     s.probeObject().setLocalPosition({0, 3, 0});
                     s.holder->addComponent<eng::Rigidbody2D>().setBodyType(BodyType::Kinematic);
                   },
                   [](Scene& s) { s.holder->setRotation(eng::Quat::fromEulerZ(90)); }, "enter Probe"},
        ChangeCase{"StaticBodyMoved", false,
                   [](Scene& s) { s.holder->addComponent<eng::Rigidbody2D>().setBodyType(BodyType::Static); },
                   [](Scene& s) { s.holder->setPosition({0.25f, 0, 0}); }, "enter Probe"},
        ChangeCase{"ParentOfStaticBodyMoved", false,
                   [](Scene& s) { s.probeObject().addComponent<eng::Rigidbody2D>().setBodyType(BodyType::Static); },
                   [](Scene& s) { s.holder->setPosition({0.25f, 0, 0}); }, "enter Probe"},
        ChangeCase{"SwitchedToStaticAndMoved", false,
                   [](Scene& s) { s.holder->addComponent<eng::Rigidbody2D>().setBodyType(BodyType::Kinematic); },
                   [](Scene& s) {
                     // Both changes fall between the same two steps, so the move must count
                     // although the body was still kinematic at the last step.
                     s.holder->getComponent<eng::Rigidbody2D>()->setBodyType(BodyType::Static);
                     s.holder->setPosition({0.25f, 0, 0});
                   },
                   "enter Probe"},
        ChangeCase{"BodySwitchedOn", true,
                   [](Scene& s) { s.holder->addComponent<eng::Rigidbody2D>().setSimulated(false); },
                   [](Scene& s) { s.holder->getComponent<eng::Rigidbody2D>()->setSimulated(true); }, "enter Probe"},
        ChangeCase{"BodyRemoved", true,
                   [](Scene& s) {
                     auto& body = s.holder->addComponent<eng::Rigidbody2D>();
                     body.setBodyType(BodyType::Kinematic);
                     // Switched off, the body keeps its collider out of the world although it
                     // overlaps the zone. Once the body is gone the probe is bodiless, and is met
                     // like any other.
                     body.setSimulated(false);
                   },
                   [](Scene& s) { s.holder->engine().destroy(*s.holder->getComponent<eng::Rigidbody2D>()); },
                   "enter Probe", true}),
    caseName);

// Material settings show in how the bodies move and weigh.
TEST_F(PhysicsTest, FrictionAndDensityTakeEffectAtTheNextStep) {
  // The floor's top is at 0.5, just where the crate's underside starts, so the crate rests at
  // once. The width of 100 keeps it from sliding off.
  auto& floor = box("Floor", {0, 0}, {100, 1});
  auto& crate = box("Crate", {0, 1}, {1, 1}, BodyType::Dynamic);
  runner.run(30);
  body(crate).setVelocity({5, 0});
  runner.run(2);
  const float slowed = body(crate).velocity().x;
  ASSERT_LT(slowed, 4.9f) << "friction slows it";
  // The crate has long been resting, so the new friction must reach a contact that already exists.
  // Zero on the floor alone is enough, as Box2D by default mixes the two values by the root of
  // their product.
  floor.setFriction(0);
  runner.run(1);
  EXPECT_NEAR(body(crate).velocity().x, slowed, 1e-3) << "no friction from the next step";

  // Density counts only with automatic mass. The crate's area is 1, so density 1 gives a mass of
  // about 1 and density 3 about 3.
  body(crate).useAutoMass();
  runner.run(1);
  ASSERT_NEAR(body(crate).mass(), 1, 0.05);
  crate.setDensity(3);
  runner.run(1);
  EXPECT_NEAR(body(crate).mass(), 3, 0.15);
}

// Put under a body nearer to it than the one it belonged to, a collider
// joins the nearer one, though the first is still above it.
TEST_F(PhysicsTest, AColliderPutUnderANearerBodyJoinsIt) {
  GameObject& outer = engine.createObject("Outer");
  auto& outerBody = outer.addComponent<eng::Rigidbody2D>();
  // Kinematic, so gravity moves neither body during the steps.
  outerBody.setBodyType(BodyType::Kinematic);
  GameObject& inner = engine.createObject("Inner", &outer);
  auto& innerBody = inner.addComponent<eng::Rigidbody2D>();
  innerBody.setBodyType(BodyType::Kinematic);
  auto& probe = box("Probe", {0, 0}, {1, 1}, std::nullopt, false, &outer);
  runner.run(1);
  ASSERT_EQ(probe.attachedRigidbody(), &outerBody);
  // Inner hangs under outer, so both bodies are now above the probe and the search must stop at
  // the first one upwards.
  probe.gameObject().setParent(&inner);
  runner.run(1);
  EXPECT_EQ(probe.attachedRigidbody(), &innerBody);
}

}  // namespace
}  // namespace physics_test
