// The broad phase against a plain list of boxes: boxes of every size from a
// coin to a level-long floor, filed, moved and taken out at random, asked
// about with boxes and segments. Questions must answer exactly the boxes a
// look at every one would (a segment may add a few, never miss one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "engine/physics/detail/BroadPhase.h"

namespace {

using eng::Vec2;
using eng::detail::Aabb;
using eng::detail::BroadPhase;
using eng::detail::ColliderState;

struct Shadow {
  int id = -1;
  Aabb fat;
};

// Cuts the segment against the box (slabs), edges included.
bool segmentHits(const Aabb& b, Vec2 from, Vec2 to) {
  float t0 = 0, t1 = 1;
  const float d[2] = {to.x - from.x, to.y - from.y};
  const float o[2] = {from.x, from.y};
  const float lo[2] = {b.lo.x, b.lo.y}, hi[2] = {b.hi.x, b.hi.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    float a = (lo[axis] - o[axis]) / d[axis], c = (hi[axis] - o[axis]) / d[axis];
    if (a > c) std::swap(a, c);
    t0 = std::max(t0, a);
    t1 = std::min(t1, c);
    if (t0 > t1) return false;
  }
  return true;
}

struct Scale {
  const char* name;
  float minSize, maxSize;  // of the boxes filed
  float spread;            // of where they are
};

class BroadPhaseTest : public ::testing::TestWithParam<Scale> {};

TEST_P(BroadPhaseTest, AnswersWhatALookAtEveryBoxWould) {
  const Scale scale = GetParam();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> where(-scale.spread, scale.spread);
  std::uniform_real_distribution<float> size(scale.minSize, scale.maxSize);
  std::uniform_real_distribution<float> step(-3, 3);
  std::uniform_int_distribution<int> action(0, 9);
  const auto randomBox = [&] {
    const Vec2 c{where(rng), where(rng) * 0.2f};
    const Vec2 h{size(rng) / 2, size(rng) / 2};
    return Aabb{{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}};
  };

  BroadPhase broad;
  std::vector<Shadow> live;
  // The broad phase only carries the pointer; distinct addresses tell boxes apart.
  std::vector<char> tags(4096);
  int made = 0;
  for (int round = 0; round < 3000; ++round) {
    const int a = action(rng);
    if (a < 4 || live.empty()) {
      const Aabb box = randomBox();
      const int id = broad.create(box, reinterpret_cast<ColliderState*>(&tags[static_cast<std::size_t>(made++ % 4096)]));
      live.push_back({id, broad.fatBox(id)});
      EXPECT_TRUE(BroadPhase::contains(live.back().fat, box));
    } else if (a < 7) {
      Shadow& s = live[static_cast<std::size_t>(rng() % live.size())];
      const Vec2 d{step(rng), step(rng) * 0.3f};
      const Aabb box{{s.fat.lo.x + d.x, s.fat.lo.y + d.y}, {s.fat.hi.x + d.x - 0.1f, s.fat.hi.y + d.y - 0.1f}};
      broad.move(s.id, box, d);
      s.fat = broad.fatBox(s.id);
      EXPECT_TRUE(BroadPhase::contains(s.fat, box));
    } else if (a < 8) {
      const std::size_t i = rng() % live.size();
      broad.destroy(live[i].id);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      const Aabb q = randomBox();
      std::set<int> expected, got;
      for (const Shadow& s : live)
        if (BroadPhase::overlap(s.fat, q)) expected.insert(s.id);
      broad.query(q, [&](int id) { EXPECT_TRUE(got.insert(id).second) << "visited twice"; });
      EXPECT_EQ(got, expected) << "round " << round;

      const Vec2 from{where(rng), where(rng) * 0.2f};
      const Vec2 to = round % 3 == 0 ? Vec2{from.x, from.y - 30} : Vec2{where(rng), where(rng) * 0.2f};
      std::set<int> hitByRay;
      broad.raycast(from, to, [&](int id) { hitByRay.insert(id); });
      for (const Shadow& s : live) {
        if (!segmentHits(s.fat, from, to)) continue;
        EXPECT_TRUE(hitByRay.count(s.id)) << "the segment missed a box, round " << round;
      }
    }
    ASSERT_EQ(broad.size(), live.size());
  }
  // Everything out, then in again: the broad phase starts afresh.
  for (const Shadow& s : live) broad.destroy(s.id);
  EXPECT_EQ(broad.size(), 0u);
  const int id = broad.create({{0, 0}, {1, 1}}, reinterpret_cast<ColliderState*>(&tags[0]));
  int seen = 0;
  broad.query({{0.5f, 0.5f}, {0.6f, 0.6f}}, [&](int found) { seen += found == id; });
  EXPECT_EQ(seen, 1);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BroadPhaseTest,
                         ::testing::Values(Scale{"Coins", 0.5f, 1.5f, 40}, Scale{"Platforms", 1, 20, 200},
                                           Scale{"Floors", 50, 3000, 5000}, Scale{"Mixed", 0.01f, 400, 600}),
                         [](const ::testing::TestParamInfo<Scale>& p) { return std::string(p.param.name); });

TEST(BroadPhase, AStillBoxKeepsItsPlaceAndAMovedOneIsStretchedAheadOfItsMove) {
  BroadPhase broad;
  ColliderState* data = nullptr;
  const int id = broad.create({{0, 0}, {1, 1}}, data);
  const Aabb fat = broad.fatBox(id);
  EXPECT_FALSE(broad.move(id, {{0.05f, 0}, {1.05f, 1}}, {0.05f, 0}));  // still inside its fat box
  EXPECT_EQ(broad.fatBox(id), fat);
  EXPECT_TRUE(broad.move(id, {{2, 0}, {3, 1}}, {2, 0}));
  EXPECT_FLOAT_EQ(broad.fatBox(id).lo.x, 2 - BroadPhase::kMargin);
  EXPECT_FLOAT_EQ(broad.fatBox(id).hi.x, 3 + BroadPhase::kMargin + 2 * BroadPhase::kStretch);
  // A box far smaller than its fat box is filed anew, close again.
  EXPECT_TRUE(broad.move(id, {{2, 0}, {3, 1}}, {0, 0}));
  EXPECT_FLOAT_EQ(broad.fatBox(id).hi.x, 3 + BroadPhase::kMargin);
}

}  // namespace
