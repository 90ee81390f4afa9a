// Enemies waiting far from the camera are spared asking every step whether
// they are on screen. Everything must happen exactly as when every enemy
// asks every step: the same enemies wake in the same frames, and everything
// moves the same. Each case runs twice, holding and not, and compares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "game/app/GameScenes.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/enemies/EnemyWakeGrid.h"
#include "tests/game/enemies/EnemyArena.h"

namespace {

using test::EnemyArena;

std::uint32_t bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// What a player could see of the enemies in one frame: who is awake, where
// everything stands and how it moves, bit for bit.
struct Frame {
  std::vector<std::uint32_t> values;
  bool operator==(const Frame&) const = default;
};

Frame snapshot(eng::Engine& engine) {
  Frame f;
  for (EnemyControllerBase* e : engine.findObjectsOfType<EnemyControllerBase>(true)) {
    const eng::Vec3 p = e->gameObject().position();
    f.values.push_back(static_cast<std::uint32_t>(e->gameObject().id()));
    f.values.push_back(e->started ? 1 : 0);
    f.values.push_back(static_cast<std::uint32_t>(e->lifes));
    f.values.push_back(bits(p.x));
    f.values.push_back(bits(p.y));
    f.values.push_back(bits(e->rigid ? e->rigid->velocity().x : 0));
  }
  if (eng::GameObject* p = GameManager::Instance().player.get()) {
    f.values.push_back(bits(p->position().x));
    f.values.push_back(bits(p->position().y));
  }
  return f;
}

struct Trace {
  std::vector<Frame> frames;
  std::size_t mostHeld = 0;
  int woken = -1;
};

std::string firstDifference(const Trace& held, const Trace& asked) {
  for (std::size_t i = 0; i < held.frames.size() && i < asked.frames.size(); ++i)
    if (!(held.frames[i] == asked.frames[i])) return "first difference in frame " + std::to_string(i);
  return held.frames.size() == asked.frames.size() ? "" : "different lengths";
}

// ---------------------------------------------------------------- the arena

// The arena's camera follows the player; the game scene's camera also has
// a Camera, which the enemies measure against.
void addCamera(EnemyArena& a) {
  eng::GameObject* cam = a.w.engine.find("Main Camera");
  ASSERT_NE(cam, nullptr);
  cam->setTag("MainCamera");
  cam->addComponent<eng::Camera>().orthographicSize = 7.5f;
}

// Where the camera's reach ends on its right: an enemy standing at most
// here is on screen.
float reachEdge(EnemyArena& a) {
  const eng::Camera* cam = eng::Camera::main(a.w.engine);
  return cam->gameObject().position().x + EnemyControllerBase::kOnScreenShare * GameManager::Instance().cameraWidth;
}

struct WakeCase {
  const char* what;
  float enemyX;       ///< where the walker stands, from the reach's edge
  float enemyY;       ///< its cell's top (the ground's top is -6.5)
  int walkFrames;     ///< frames the player walks right from the start
  /// Done once, before frame `actFrame`, to the enemy (and the arena): a move, a parent.
  std::function<void(EnemyArena&, EnemyControllerBase&)> at60;
  bool expectHeld;    ///< the enemy is held at some point
  bool expectWakes;
  int actFrame = 60;  ///< when `at60` is done
};

Trace playArena(const WakeCase& c, bool holding) {
  EnemyArena a;
  a.w.engine.system<EnemyWakeGrid>().setHolding(holding);
  addCamera(a);
  a.player(5);
  EnemyControllerBase& e = a.enemy("worm", reachEdge(a) + c.enemyX, c.enemyY);
  eng::Handle<EnemyControllerBase> enemy(e);
  const EnemyWakeGrid& grid = *a.w.engine.findSystem<EnemyWakeGrid>();
  Trace r;
  bool wasHeld = false;
  if (c.walkFrames > 0) a.w.press(eng::Key::Right);
  for (int f = 0; f < 240; ++f) {
    if (f == c.walkFrames) a.w.release(eng::Key::Right);
    if (f == c.actFrame && c.at60 && enemy) c.at60(a, *enemy);
    a.w.frames(1);
    r.frames.push_back(snapshot(a.w.engine));
    r.mostHeld = std::max(r.mostHeld, grid.heldCount());
    wasHeld = wasHeld || grid.heldCount() > 0;
    if (enemy && enemy->started && r.woken < 0) r.woken = f;
  }
  if (wasHeld) r.mostHeld = std::max<std::size_t>(r.mostHeld, 1);
  return r;
}

class WakeEdge : public testing::TestWithParam<WakeCase> {};

TEST_P(WakeEdge, WakesInTheSameFrameAndMovesTheSameAsWhenAskedEveryStep) {
  const WakeCase& c = GetParam();
  const Trace held = playArena(c, true);
  const Trace asked = playArena(c, false);
  EXPECT_EQ(firstDifference(held, asked), "");
  EXPECT_EQ(held.woken, asked.woken);
  EXPECT_EQ(asked.mostHeld, 0u);
  EXPECT_EQ(held.mostHeld > 0, c.expectHeld) << "held at some point";
  EXPECT_EQ(asked.woken >= 0, c.expectWakes) << "woke in frame " << asked.woken;
}

constexpr float kGround = TestWorld::kGroundTop + 1;
constexpr float kHold = EnemyWakeGrid::kHoldMargin;

const WakeCase kWakeCases[] = {
    {"standing still, just inside the reach", -0.05f, kGround, 0, {}, false, true},
    {"standing still, just outside the reach", 0.05f, kGround, 0, {}, false, false},
    {"standing still, just within the hold margin", kHold - 0.05f, kGround, 0, {}, false, false},
    {"standing still, just beyond the hold margin", kHold + 0.05f, kGround, 0, {}, true, false},
    {"far: the player walks up to it", 20, kGround, 240, {}, true, true},
    {"far: the player walks towards it and stops short", 40, kGround, 40, {}, true, false},
    {"far, in the air: falls while held, then walked up to", 20, kGround + 6, 240, {}, true, true},
    {"far: put into view by game code",
     40,
     kGround,
     0,
     [](EnemyArena&, EnemyControllerBase& e) { e.gameObject().setPosition({20, kGround, 0}); },
     true,
     true},
    {"far: put just outside the reach by game code",
     40,
     kGround,
     0,
     [](EnemyArena& a, EnemyControllerBase& e) { e.gameObject().setPosition({reachEdge(a) + 0.05f, kGround, 0}); },
     true,
     false},
    {"far: its parent is moved into view",
     40,
     kGround,
     0,
     [](EnemyArena& a, EnemyControllerBase& e) {
       eng::GameObject& carrier = a.w.engine.createObject("Carrier");
       e.gameObject().setParent(&carrier, true);
       carrier.setPosition({-45, 0, 0});
     },
     true,
     true},
    {"far: the camera's width grows to take it in",
     4,
     kGround,
     0,
     [](EnemyArena&, EnemyControllerBase&) { GameManager::Instance().cameraWidth = 40; },
     true,
     true},
    {"far: the camera's width grows to take it in, a frame later",
     4,
     kGround,
     0,
     [](EnemyArena&, EnemyControllerBase&) { GameManager::Instance().cameraWidth = 40; },
     true,
     true,
     61},
    {"far: the camera's width grows to take it in, two frames later",
     4,
     kGround,
     0,
     [](EnemyArena&, EnemyControllerBase&) { GameManager::Instance().cameraWidth = 40; },
     true,
     true,
     62},
    {"far: the camera goes away (the player's place is asked)",
     10,
     kGround,
     240,
     [](EnemyArena& a, EnemyControllerBase&) {
       a.w.engine.destroy(*a.w.engine.find("Main Camera")->getComponent<eng::Camera>());
     },
     true,
     true},
};

INSTANTIATE_TEST_SUITE_P(Table, WakeEdge, testing::ValuesIn(kWakeCases), [](const auto& test) {
  std::string name;
  for (const char* c = test.param.what; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

// -------------------------------------------------------------- whole levels

// The game's own player plays a shipped level: every enemy of the level,
// woken as the camera comes, frame for frame the same.
Trace playLevel(int level, bool holding, int frames) {
  eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
  GameAssets::Get().Load(eng::Assets::dataRoot());
  Trace r;
  {
    TestWorld w;
    w.engine.system<EnemyWakeGrid>().setHolding(holding);
    GameManager::Instance().CurrentLevel = level;
    RegisterGameScenes(w.engine, {});
    w.engine.loadScene("GameScene");
    autoplay::AutoPlayer player(w.engine);
    w.runner.setBeforeFrame([&](std::int64_t) { player.apply(w.engine.input()); });
    const EnemyWakeGrid& grid = *w.engine.findSystem<EnemyWakeGrid>();
    int awake = 0;
    for (int f = 0; f < frames && !player.tally().finished; ++f) {
      w.runner.run(1);
      r.frames.push_back(snapshot(w.engine));
      r.mostHeld = std::max(r.mostHeld, grid.heldCount());
      int now = 0;
      for (EnemyControllerBase* e : w.engine.findObjectsOfType<EnemyControllerBase>(true)) now += e->started;
      awake = std::max(awake, now);
    }
    r.woken = awake;
    w.runner.setBeforeFrame({});
  }
  GameAssets::Get().Clear();
  eng::Assets::setDataRoot("");
  return r;
}

class LevelWake : public testing::TestWithParam<int> {};

TEST_P(LevelWake, AutoplayedLevelMatchesFrameForFrame) {
  constexpr int kFrames = 60 * 40;
  const Trace held = playLevel(GetParam(), true, kFrames);
  const Trace asked = playLevel(GetParam(), false, kFrames);
  EXPECT_EQ(firstDifference(held, asked), "");
  EXPECT_GT(held.mostHeld, 0u);
  EXPECT_GT(asked.woken, 2) << "enemies woke along the way";
  EXPECT_GT(asked.frames.size(), 600u) << "played for a while";
}

// A level of walkers and one of every kind of world 3.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelWake, testing::Values(2, 33));

}  // namespace
