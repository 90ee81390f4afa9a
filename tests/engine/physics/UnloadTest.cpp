// Scenes going away: their bodies leave Box2D together, nothing of them is
// heard of again, and what is kept across scenes goes on as before.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/physics/detail/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physics_test {
namespace {

using eng::BodyType;

class UnloadTest : public PhysicsTest {
 protected:
  // Solid shapes in Box2D's world (boxes without a body share bodies).
  int box2dShapes() {
    int n = 0;
    for (const b2Body* b = physics().world().box2d().GetBodyList(); b; b = b->GetNext())
      for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
  }

  // A level's worth of bodies: a floor of tiles, crates resting on it, a
  // coin in a trigger zone.
  void buildFirst(eng::Engine&) {
    for (int i = 0; i < 20; ++i) box("Tile", {static_cast<float>(i) - 10, 0}, {1, 1});
    for (int i = 0; i < 5; ++i) box("Crate", {static_cast<float>(i) * 2 - 5, 1}, {1, 1}, BodyType::Dynamic);
    box("Zone", {0, 4}, {2, 2}, std::nullopt, true);
    box("Coin", {0, 4}, {1, 1}, std::nullopt, true);
  }
};

TEST_F(UnloadTest, ASceneGoneTakesEveryBodyAndTheNextOnesCollideAndReportAsUsual) {
  engine.registerScene("First", [this](eng::Engine& e) { buildFirst(e); });
  ContactLog* fallingLog = nullptr;
  engine.registerScene("Second", [&](eng::Engine&) {
    box("Ground", {0, -5}, {10, 1});
    fallingLog = &log(box("Falling", {0, -3}, {1, 1}, BodyType::Dynamic));
  });
  engine.loadScene("First");
  runner.run(30);
  ASSERT_EQ(box2dShapes(), 25) << engine.objectCount() << " objects in " << engine.activeScene();
  engine.loadScene("Second");
  runner.run(2);  // loaded at the end of the first frame, stepped in the second
  EXPECT_EQ(box2dShapes(), 2) << "the first scene's bodies are all gone";
  runner.run(60);
  ASSERT_NE(fallingLog, nullptr);
  EXPECT_EQ(fallingLog->events, (std::vector<std::string>{"hit Ground"}));
  EXPECT_NEAR(pos(*engine.find("Falling")->getComponent<eng::BoxCollider2D>()).y, -4, 0.05f);
}

TEST_F(UnloadTest, WhatIsKeptAcrossScenesStaysInTheWorldAndHearsNoExitFromTheSceneGone) {
  // Kept: a crate resting on the first scene's floor, and a trigger zone
  // a first-scene coin sits in.
  auto& crate = box("KeptCrate", {0, 1}, {1, 1}, BodyType::Dynamic);
  crate.gameObject().setDontDestroyOnLoad(true);
  auto& crateLog = log(crate);
  auto& zone = box("KeptZone", {20, 0}, {2, 2}, std::nullopt, true);
  zone.gameObject().setDontDestroyOnLoad(true);
  auto& zoneLog = log(zone);
  engine.registerScene("First", [this](eng::Engine&) {
    for (int i = 0; i < 20; ++i) box("Tile", {static_cast<float>(i) - 10, 0}, {1, 1});
    box("Coin", {20, 0}, {1, 1}, std::nullopt, true);
  });
  engine.registerScene("Second", [this](eng::Engine&) {
    box("Ground", {0, -5}, {10, 1});
    box("Coin2", {20.5f, 0}, {1, 1}, std::nullopt, true);
  });
  engine.loadScene("First");
  runner.run(40);
  ASSERT_GE(crateLog.count("hit Tile"), 1);
  ASSERT_EQ(zoneLog.events.front(), "enter Coin");
  zoneLog.events.clear();
  engine.loadScene("Second");
  runner.run(80);
  // The floor went from under the crate; the new ground caught it.
  EXPECT_EQ(crateLog.count("hit Ground"), 1);
  EXPECT_NEAR(pos(crate).y, -4, 0.05f);
  EXPECT_EQ(zoneLog.count("exit Coin"), 0) << "colliders going with a scene send no reports";
  EXPECT_EQ(zoneLog.count("enter Coin2"), 1);
  EXPECT_EQ(box2dShapes(), 2) << "the kept crate and the new ground; " << engine.objectCount() << " objects";
}

// Box2D's world keeps the traces of what it held (the order of its lists,
// its broad phase): a level played after another would settle otherwise.
TEST_F(UnloadTest, ALevelPlayedAgainAfterAnotherPlaysExactlyAsTheFirstTime) {
  engine.registerScene("Level", [this](eng::Engine&) {
    for (int i = 0; i < 40; ++i) box("Tile", {static_cast<float>(i) - 20, 0}, {1, 1});
    for (int i = 0; i < 12; ++i) {
      auto& crate = box("Crate", {static_cast<float>(i % 4) * 0.9f - 1.5f, 1 + static_cast<float>(i / 4) * 1.1f},
                        {1, 1}, BodyType::Dynamic);
      crate.gameObject().setRotation(eng::Quat::fromEulerZ(static_cast<float>(i) * 7));
    }
  });
  engine.registerScene("Other", [this](eng::Engine&) {
    for (int i = 0; i < 7; ++i) box("Box", {static_cast<float>(i) * 3, 5}, {1, 1}, BodyType::Dynamic);
  });
  std::vector<std::vector<eng::Vec3>> rounds;
  for (int round = 0; round < 3; ++round) {
    engine.loadScene("Level");
    runner.run(150);
    std::vector<eng::Vec3> where;
    for (const auto* rb : engine.findObjectsOfType<eng::Rigidbody2D>()) where.push_back(rb->gameObject().position());
    rounds.push_back(where);
    engine.loadScene("Other");
    runner.run(20);
  }
  for (std::size_t r = 1; r < rounds.size(); ++r) {
    ASSERT_EQ(rounds[r].size(), rounds[0].size());
    for (std::size_t i = 0; i < rounds[0].size(); ++i) {
      EXPECT_EQ(rounds[r][i].x, rounds[0][i].x) << "round " << r << ", crate " << i;
      EXPECT_EQ(rounds[r][i].y, rounds[0][i].y) << "round " << r << ", crate " << i;
    }
  }
}

TEST_F(UnloadTest, AWorldTornDownWithItsEngineSendsNothing) {
  auto engine2 = std::make_unique<eng::Engine>();
  ContactLog* zoneLog = nullptr;
  {
    eng::GameObject& zone = engine2->createObject("Zone");
    auto& c = zone.addComponent<eng::BoxCollider2D>();
    c.setTrigger(true);
    zoneLog = &zone.addComponent<ContactLog>();
    eng::GameObject& crate = engine2->createObject("Crate");
    crate.addComponent<eng::Rigidbody2D>();
    crate.addComponent<eng::BoxCollider2D>();
    eng::GameObject& floor = engine2->createObject("Floor");
    floor.setPosition({0, -1});
    floor.addComponent<eng::BoxCollider2D>().setSize({10, 1});
  }
  for (int i = 0; i < 5; ++i) engine2->frame(eng::Time::kFixedDeltaTime);
  ASSERT_EQ(zoneLog->count("enter Crate"), 1);
  engine2.reset();  // no report may reach a behaviour destroyed before it (the address checker watches)
}

}  // namespace
}  // namespace physics_test
