// Ground, walls and blocks that stand still share physics bodies, a body
// per region of the level. The game must play exactly as with a body per
// box: a shipped level autoplayed both ways moves every body the same, bit
// for bit, frame for frame.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "game/app/GameScenes.h"
#include "game/autoplay/AutoPlayer.h"
#include "tests/game/TestWorld.h"

namespace {

// Every body of the level: where it is, how it is turned and how it moves.
std::vector<std::uint32_t> snapshot(eng::Engine& engine) {
  std::vector<std::uint32_t> v;
  for (eng::Rigidbody2D* rb : engine.findObjectsOfType<eng::Rigidbody2D>(true)) {
    const eng::GameObject& o = rb->gameObject();
    v.push_back(static_cast<std::uint32_t>(o.id()));
    for (float f : {o.position().x, o.position().y, o.rotation().z, o.rotation().w, rb->velocity().x,
                    rb->velocity().y})
      v.push_back(std::bit_cast<std::uint32_t>(f));
  }
  return v;
}

struct Play {
  std::vector<std::vector<std::uint32_t>> frames;
  bool finished = false;
  int box2dBodies = 0;
};

Play playLevel(int level, bool share, int frames) {
  eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
  GameAssets::Get().Load(eng::Assets::dataRoot());
  Play r;
  {
    TestWorld w;
    eng::Physics2D& physics = w.engine.system<eng::Physics2D>();
    physics.setShareStaticBodies(share);
    GameManager::Instance().CurrentLevel = level;
    RegisterGameScenes(w.engine, {});
    w.engine.loadScene("GameScene");
    autoplay::AutoPlayer player(w.engine);
    w.runner.setBeforeFrame([&](std::int64_t) { player.apply(w.engine.input()); });
    for (int f = 0; f < frames && !player.tally().finished; ++f) {
      w.runner.run(1);
      r.frames.push_back(snapshot(w.engine));
      if (f == 200) r.box2dBodies = physics.world().box2d().GetBodyCount();
    }
    r.finished = player.tally().finished;
    w.runner.setBeforeFrame({});
  }
  GameAssets::Get().Clear();
  eng::Assets::setDataRoot("");
  return r;
}

std::string firstDifference(const Play& a, const Play& b) {
  for (std::size_t i = 0; i < a.frames.size() && i < b.frames.size(); ++i)
    if (a.frames[i] != b.frames[i]) return "first difference in frame " + std::to_string(i);
  return a.frames.size() == b.frames.size() ? "" : "different lengths";
}

class SharedGround : public testing::TestWithParam<int> {};

TEST_P(SharedGround, AutoplayedLevelMovesEveryBodyAsWithABodyPerBox) {
  constexpr int kFrames = 60 * 60;
  const Play shared = playLevel(GetParam(), true, kFrames);
  const Play own = playLevel(GetParam(), false, kFrames);
  EXPECT_EQ(firstDifference(shared, own), "");
  EXPECT_TRUE(shared.finished) << "played to the flag";
  EXPECT_LT(shared.box2dBodies, own.box2dBodies) << "the level's boxes share bodies";
}

// Walkers and blocks; one of every kind of world 3; a castle with its boss.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, SharedGround, testing::Values(2, 33, 40));

}  // namespace
