// Solid boxes without a body share Box2D bodies, one per region of the
// world. Whatever happens to them (crates tumbling onto a floor of tiles
// across the regions' borders, a walker driven over the tiles' seams, a box
// moved, switched off and on, destroyed, made in play, placed off the tile
// grid or far out), every body moves and every contact is heard exactly as
// with a Box2D body per box.
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/detail/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physics_test {
namespace {

using eng::BodyType;

class Arena : public PhysicsTest {
 public:
  using PhysicsTest::body;
  using PhysicsTest::box;
  using PhysicsTest::engine;
  using PhysicsTest::log;
  using PhysicsTest::physics;
  using PhysicsTest::runner;
  void TestBody() override {}

  /// A row of unit tiles along y = 0 from x = `from` to `to`.
  void floor(int from, int to) {
    for (int i = from; i < to; ++i) box("Tile" + std::to_string(i), {static_cast<float>(i) + 0.5f, -0.5f}, {1, 1});
  }
  /// A crate dropped at `x`, turned by `degrees`, whose contacts are written down.
  eng::BoxCollider2D& crate(float x, float y, float degrees) {
    auto& c = box("Crate", {x, y}, {0.9f, 0.9f}, BodyType::Dynamic);
    c.gameObject().setRotation(eng::Quat::fromEulerZ(degrees));
    logs.push_back(&log(c));
    return c;
  }
  std::vector<ContactLog*> logs;
  eng::GameObject* held = nullptr;  ///< an object a case acts on while it is switched off
};

struct RegionCase {
  const char* what;
  std::function<void(Arena&)> build;
  std::function<void(Arena&, int frame)> play;  ///< before each frame
};

void nothing(Arena&, int) {}

const RegionCase kCases[] = {
    {"CratesTumbleOntoATiledFloorAcrossRegionBorders",
     [](Arena& a) {
       a.floor(-70, 70);
       for (int i = 0; i < 14; ++i)
         a.crate(static_cast<float>(i) * 9.7f - 66, 1.5f + static_cast<float>(i % 3), static_cast<float>(i) * 13);
       for (int i = 0; i < 6; ++i) a.crate(63.2f + static_cast<float>(i) * 0.3f, 2 + static_cast<float>(i), 0);
     },
     [](Arena& a, int frame) {
       if (frame == 90)
         for (eng::Rigidbody2D* rb : a.engine.findObjectsOfType<eng::Rigidbody2D>()) rb->setVelocity({6, 3});
     }},
    {"AWalkerDrivenAcrossTheTilesSeams",
     [](Arena& a) {
       a.floor(50, 140);
       auto& walker = a.crate(55, 0.5f, 0);
       walker.setFriction(0);
       a.body(walker).setFixedRotation(true);
       a.held = &walker.gameObject();
     },
     [](Arena& a, int) {
       eng::Rigidbody2D& rb = *a.held->getComponent<eng::Rigidbody2D>();
       rb.setVelocity({8, rb.velocity().y});
     }},
    {"ABoxMovedUnderARestingCrate",
     [](Arena& a) {
       a.floor(-5, 5);
       a.box("Step", {2.5f, 0.5f}, {1, 1});
       a.crate(2.5f, 2, 0);
     },
     [](Arena& a, int frame) {
       eng::GameObject* step = a.engine.find("Step");
       if (frame >= 60 && frame < 120) step->setPosition(step->position() + eng::Vec3{0.01f, 0.02f, 0});
     }},
    {"ABoxSwitchedOffAndOnAndOneDestroyed",
     [](Arena& a) {
       a.floor(-5, 5);
       a.held = &a.box("Lid", {-2.5f, 3.5f}, {3, 1}).gameObject();
       a.crate(-2.5f, 5, 10);
       a.crate(1.5f, 2, 0);
     },
     [](Arena& a, int frame) {
       if (frame == 60) a.held->setActive(false);
       if (frame == 75) a.held->setActive(true);
       if (frame == 100) a.engine.destroy(*a.engine.find("Tile1"));
     }},
    {"BoxesMadeInPlay",
     [](Arena& a) {
       a.floor(-5, 5);
       a.crate(0, 6, 30);
     },
     [](Arena& a, int frame) {
       if (frame == 20) a.box("Shelf", {0.25f, 3}, {2, 0.5f});
       if (frame == 40) a.box("Tilted", {3, 2}, {2, 0.5f}).gameObject().setRotation(eng::Quat::fromEulerZ(20));
     }},
    {"BoxesOffTheTileGridAndFarOut",
     [](Arena& a) {
       for (int i = 0; i < 12; ++i)
         a.box("Odd" + std::to_string(i), {static_cast<float>(i) * 0.73f - 0.1f, -0.33f}, {0.7f, 0.5f});
       a.crate(3, 3, 5);
       for (int i = 0; i < 8; ++i) a.box("Far" + std::to_string(i), {100000.3f + static_cast<float>(i), -0.5f}, {1, 1});
       a.crate(100003.1f, 2, 0);
       for (int i = 0; i < 8; ++i) a.box("West" + std::to_string(i), {-0.7f - static_cast<float>(i) * 64, -20}, {1, 1});
       a.crate(-0.6f, -18, 0);
     },
     nothing},
};

struct Played {
  std::vector<std::vector<std::uint32_t>> frames;
  std::vector<std::vector<std::string>> heard;
  int box2dBodies = 0;
};

Played play(const RegionCase& c, bool share) {
  Arena a;
  a.physics().setShareStaticBodies(share);
  c.build(a);
  Played r;
  for (int f = 0; f < 240; ++f) {
    c.play(a, f);
    a.runner.run(1);
    std::vector<std::uint32_t> frame;
    for (eng::Rigidbody2D* rb : a.engine.findObjectsOfType<eng::Rigidbody2D>()) {
      const eng::GameObject& o = rb->gameObject();
      for (float v : {o.position().x, o.position().y, o.rotation().z, o.rotation().w, rb->velocity().x,
                      rb->velocity().y, rb->angularVelocity()})
        frame.push_back(std::bit_cast<std::uint32_t>(v));
    }
    r.frames.push_back(frame);
    if (f == 30) r.box2dBodies = a.physics().world().box2d().GetBodyCount();
  }
  for (ContactLog* l : a.logs) r.heard.push_back(l->events);
  return r;
}

class StaticRegion : public testing::TestWithParam<RegionCase> {};

TEST_P(StaticRegion, EverythingHappensAsWithABodyPerBox) {
  const Played shared = play(GetParam(), true);
  const Played own = play(GetParam(), false);
  ASSERT_EQ(shared.frames.size(), own.frames.size());
  for (std::size_t i = 0; i < shared.frames.size(); ++i) ASSERT_EQ(shared.frames[i], own.frames[i]) << "frame " << i;
  EXPECT_EQ(shared.heard, own.heard);
  EXPECT_LT(shared.box2dBodies, own.box2dBodies);
}

INSTANTIATE_TEST_SUITE_P(Table, StaticRegion, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(StaticRegions, AFloorOfTilesIsABodyPerRegionAndATurnedBoxHasItsOwn) {
  Arena a;
  a.floor(-70, 70);  // regions at -64 (x < -63), 0 (from -63 to 64) and 64
  a.box("Turned", {0, 5}, {1, 1}).gameObject().setRotation(eng::Quat::fromEulerZ(30));
  a.runner.run(1);
  EXPECT_EQ(a.physics().world().staticRegionCount(), 3u);
  EXPECT_EQ(a.physics().world().box2d().GetBodyCount(), 4);
  // Every tile of a region gone: its body goes too.
  for (int i = 64; i < 70; ++i) a.engine.destroy(*a.engine.find("Tile" + std::to_string(i)));
  a.runner.run(1);
  EXPECT_EQ(a.physics().world().staticRegionCount(), 2u);
  EXPECT_EQ(a.physics().world().box2d().GetBodyCount(), 3);
}

}  // namespace
}  // namespace physics_test
