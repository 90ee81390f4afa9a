// The pools objects and components live in: blocks of every size are
// aligned, never overlap while held, are reused once freed, and a large
// scene loses little room to the regions they are cut from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SmallBlocks.h"

namespace {

using eng::SmallBlockPool;

struct Held {
  char* p;
  std::size_t size;
  unsigned char fill;
};

TEST(SmallBlocks, BlocksAreAlignedApartAndKeepWhatIsWrittenInThem) {
  SmallBlockPool pool;
  std::mt19937 rng(3);
  std::uniform_int_distribution<std::size_t> size(1, SmallBlockPool::kLargest);
  std::vector<Held> held;
  for (int round = 0; round < 20000; ++round) {
    if (held.empty() || rng() % 3 != 0) {
      const std::size_t n = size(rng);
      auto* p = static_cast<char*>(pool.allocate(n));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % SmallBlockPool::kGrain, 0u);
      const auto fill = static_cast<unsigned char>(round);
      std::memset(p, fill, n);
      held.push_back({p, n, fill});
    } else {
      const std::size_t i = rng() % held.size();
      const Held h = held[i];
      for (std::size_t k = 0; k < h.size; ++k) ASSERT_EQ(static_cast<unsigned char>(h.p[k]), h.fill) << "overwritten";
      pool.free(h.p, h.size);
      held[i] = held.back();
      held.pop_back();
    }
  }
  // No two held blocks overlap.
  std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.p < b.p; });
  for (std::size_t i = 1; i < held.size(); ++i) EXPECT_LE(held[i - 1].p + held[i - 1].size, held[i].p);
  for (const Held& h : held) pool.free(h.p, h.size);
}

TEST(SmallBlocks, AFreedBlockIsTheNextOneGivenOfItsSize) {
  SmallBlockPool pool;
  void* a = pool.allocate(200);
  void* b = pool.allocate(200);
  pool.free(a, 200);
  EXPECT_EQ(pool.allocate(193), a);  // same size class: 208 bytes
  EXPECT_NE(pool.allocate(200), b);
  const std::size_t before = pool.reserved();
  // A level's worth freed and made again asks nothing more of the system.
  std::vector<void*> level;
  for (int i = 0; i < 20000; ++i) level.push_back(pool.allocate(256));
  const std::size_t afterFirst = pool.reserved();
  EXPECT_GT(afterFirst, before);
  for (void* p : level) pool.free(p, 256);
  level.clear();
  for (int i = 0; i < 20000; ++i) level.push_back(pool.allocate(256));
  EXPECT_EQ(pool.reserved(), afterFirst);
  for (void* p : level) pool.free(p, 256);
}

TEST(SmallBlocks, ALargeSceneLosesLittleRoom) {
  SmallBlockPool pool;
  // 40 MB of 272-byte blocks, from many regions.
  std::vector<char*> blocks;
  for (int i = 0; i < 150000; ++i) {
    auto* p = static_cast<char*>(pool.allocate(272));
    p[0] = 1;
    p[271] = 2;
    blocks.push_back(p);
  }
  EXPECT_GE(pool.reserved(), std::size_t{150000} * 272);
  // Little room is lost: the blocks fill most of what was asked for.
  EXPECT_LT(pool.reserved(), std::size_t{150000} * 272 * 11 / 10 + 2 * 1024 * 1024);
  std::sort(blocks.begin(), blocks.end());
  for (std::size_t i = 1; i < blocks.size(); ++i) ASSERT_LE(blocks[i - 1] + 272, blocks[i]);
  for (char* p : blocks) pool.free(p, 272);
}

// Objects and components come from these pools (or, under the address
// checker, from the ordinary allocator): a scene built and torn down twice
// runs the same.
struct Counter : eng::Behaviour {
  int* destroyed = nullptr;
  void onDestroy() override { ++*destroyed; }
};

TEST(SmallBlocks, ObjectsAndComponentsAreMadeAndFreedThroughThem) {
  for (int pass = 0; pass < 2; ++pass) {
    int destroyed = 0;
    {
      eng::Engine engine;
      for (int i = 0; i < 2000; ++i) {
        eng::GameObject& o = engine.createObject("Coin");
        o.addComponent<Counter>().destroyed = &destroyed;
      }
      engine.frame(0.02f);
      EXPECT_EQ(engine.objectCount(), 2000u);
    }
    EXPECT_EQ(destroyed, 2000);
  }
}

}  // namespace
