#pragma once
// BroadPhase: which colliders' boxes may overlap a box or a segment, with
// a hash of grid cells at a few scales.
//
// Each entry keeps an enlarged box (its "fat" box): a margin on every side
// and a stretch along its last move, so a collider that moves a little
// keeps its place. A box is filed at the finest scale whose cells are at
// least as large as it, so it sits in at most four cells; boxes too large
// for every scale sit in one list that every question looks at. Filing,
// taking out and asking cost a few hash look-ups whatever the number of
// entries, and a level's crowd of coins is filed in one pass without the
// rebalancing a tree of boxes needs.
//
// Questions answer with exactly the entries whose fat box overlaps the box
// asked about (edges touching count), each once, in no particular order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/detail/BoxGeometry.h"

namespace eng::detail {

struct ColliderState;

class BroadPhase {
 public:
  /// Added on every side of a box filed.
  static constexpr float kMargin = 0.1f;
  /// A box moved is stretched this many times its move, ahead of the move.
  static constexpr float kStretch = 4.f;

  /// Makes room for `extra` more boxes at once (a level's worth filed in one step).
  void reserve(std::size_t extra);
  /// Files the box (made fat) for `data`; returns its id.
  int create(const Aabb& box, ColliderState* data);
  void destroy(int id);
  /// The box now is `box`, having moved by `displacement`. The entry keeps
  /// its fat box while that holds the box and is not far too large; it is
  /// filed anew otherwise (and the answer is true).
  bool move(int id, const Aabb& box, Vec2 displacement);

  const Aabb& fatBox(int id) const { return proxies_[static_cast<std::size_t>(id)].fat; }
  ColliderState* data(int id) const { return proxies_[static_cast<std::size_t>(id)].data; }
  std::size_t size() const { return live_; }

  /// visit(ColliderState&) for every entry.
  template <class F>
  void forEach(F&& visit) const {
    for (const Proxy& p : proxies_)
      if (p.data) visit(*p.data);
  }
  /// visit(int id) for every entry whose fat box overlaps `box`.
  template <class F>
  void query(const Aabb& box, F&& visit) const;
  /// visit(int id) for every entry whose fat box the segment may cross (a
  /// few more may be visited: callers test the shape itself).
  template <class F>
  void raycast(Vec2 from, Vec2 to, F&& visit) const;

  static bool overlap(const Aabb& a, const Aabb& b) {
    return !(b.lo.x > a.hi.x || b.lo.y > a.hi.y || a.lo.x > b.hi.x || a.lo.y > b.hi.y);
  }
  static bool contains(const Aabb& outer, const Aabb& inner) {
    return outer.lo.x <= inner.lo.x && outer.lo.y <= inner.lo.y && inner.hi.x <= outer.hi.x && inner.hi.y <= outer.hi.y;
  }

 private:
  static constexpr int kScales = 4;
  static constexpr float kFinestCell = 2.f;  ///< each scale's cells are 8 times the one before
  static constexpr int kHuge = kScales;      ///< scale of the boxes kept in the list of large ones
  static constexpr int kNone = -1;

  // A proxy's place in one cell's list. Entry e is proxies_[e / 4].entries[e % 4],
  // so walking a cell reaches each proxy's box with the entry itself.
  struct Entry {
    int next = kNone, prev = kNone;
    std::uint32_t cell = 0;
  };
  struct Proxy {
    Aabb fat;
    ColliderState* data = nullptr;
    int scale = kNone;  ///< kNone while not filed
    int hugePos = 0;    ///< place in huge_ for a large box
    int cells = 0;      ///< how many of its entries are in use
    mutable std::uint32_t stamp = 0;  ///< the question that last looked at it
    Entry entries[4];
  };
  struct Slot {
    std::uint64_t key = 0;  ///< 0: empty
    std::uint32_t cell = 0;
  };

  // Asked for every box filed and every cell a question looks at: inline.
  static constexpr float kCellSizes[kScales] = {kFinestCell, kFinestCell * 8, kFinestCell * 64, kFinestCell * 512};
  // Cell indices are kept within 30 bits, far beyond any usable coordinate.
  static constexpr float kIndexLimit = static_cast<float>((1 << 29) - 1);
  static constexpr std::uint64_t kIndexBias = std::uint64_t{1} << 29;
  static float cellSize(int scale) { return kCellSizes[scale]; }
  static int cellIndex(float v, float size) {
    float f = std::floor(v / size);
    if (!(f > -kIndexLimit)) f = -kIndexLimit;  // NaN too
    if (!(f < kIndexLimit)) f = kIndexLimit;
    return static_cast<int>(f);
  }
  static std::uint64_t cellKey(int scale, int cx, int cy) {
    const auto x = static_cast<std::uint64_t>(static_cast<std::int64_t>(cx) + static_cast<std::int64_t>(kIndexBias));
    const auto y = static_cast<std::uint64_t>(static_cast<std::int64_t>(cy) + static_cast<std::int64_t>(kIndexBias));
    return (static_cast<std::uint64_t>(scale + 1) << 60) | (x << 30) | y;  // never 0
  }
  static int scaleFor(const Aabb& fat);

  void file(int id);
  void unfile(int id);
  std::uint32_t cellFor(std::uint64_t key);
  /// The cell's first entry, or kNone when the cell holds none.
  int headOf(std::uint64_t key) const;
  void growTable();
  /// How many cells a question may look at before a walk over every entry
  /// (what looking at one scale entry by entry costs) is cheaper. Against
  /// the entries at that scale alone, a question across two large cells
  /// with one large box filed walked a whole level of coins.
  double scanCost() const { return static_cast<double>(proxies_.size()) / 4; }
  /// A new question: every entry counts as not yet looked at.
  void nextStamp() const;
  void dropEmptyCells();
  template <class F>
  void visitCell(int scale, int cx, int cy, const Aabb& box, F& visit) const;
  template <class F>
  void visitScale(int scale, const Aabb& box, F& visit) const;

  Entry& entry(int e) { return proxies_[static_cast<std::size_t>(e >> 2)].entries[e & 3]; }

  std::vector<Proxy> proxies_;
  std::vector<int> freeIds_;
  std::vector<int> huge_;
  std::vector<int> heads_;  ///< per cell, its first entry
  std::vector<Slot> table_;  ///< cell keys to cells, open addressing
  std::size_t tableMask_ = 0;
  unsigned tableShift_ = 64;
  std::size_t filed_[kScales] = {};  ///< boxes at each scale
  std::size_t entriesFiled_ = 0;
  std::size_t live_ = 0;
  mutable std::uint32_t stamp_ = 0;
};

// ------------------------------------------------------------------ templates

template <class F>
void BroadPhase::visitCell(int scale, int cx, int cy, const Aabb& box, F& visit) const {
  for (int e = headOf(cellKey(scale, cx, cy)); e != kNone;) {
    const int id = e >> 2;
    const Proxy& p = proxies_[static_cast<std::size_t>(id)];
    e = p.entries[e & 3].next;
    if (p.stamp == stamp_) continue;
    p.stamp = stamp_;
    if (overlap(p.fat, box)) visit(id);
  }
}

// A question wider than the boxes at this scale could fill looks at them one by one.
template <class F>
void BroadPhase::visitScale(int scale, const Aabb& box, F& visit) const {
  for (std::size_t id = 0; id < proxies_.size(); ++id) {
    const Proxy& p = proxies_[id];
    if (p.scale != scale || p.stamp == stamp_) continue;
    p.stamp = stamp_;
    if (overlap(p.fat, box)) visit(static_cast<int>(id));
  }
}

template <class F>
void BroadPhase::query(const Aabb& box, F&& visit) const {
  if (live_ == 0) return;
  nextStamp();
  for (int scale = 0; scale < kScales; ++scale) {
    if (filed_[scale] == 0) continue;
    const float size = cellSize(scale);
    const int x0 = cellIndex(box.lo.x, size), x1 = cellIndex(box.hi.x, size);
    const int y0 = cellIndex(box.lo.y, size), y1 = cellIndex(box.hi.y, size);
    const double cells = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(y1) - y0 + 1);
    if (cells > scanCost()) {
      visitScale(scale, box, visit);
      continue;
    }
    for (int cx = x0; cx <= x1; ++cx)
      for (int cy = y0; cy <= y1; ++cy) visitCell(scale, cx, cy, box, visit);
  }
  for (const int id : huge_)
    if (overlap(proxies_[static_cast<std::size_t>(id)].fat, box)) visit(id);
}

template <class F>
void BroadPhase::raycast(Vec2 from, Vec2 to, F&& visit) const {
  if (live_ == 0) return;
  const Aabb bounds{{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::max(from.x, to.x), std::max(from.y, to.y)}};
  nextStamp();
  const float dx = to.x - from.x, dy = to.y - from.y;
  for (int scale = 0; scale < kScales; ++scale) {
    if (filed_[scale] == 0) continue;
    const float size = cellSize(scale);
    const int x0 = cellIndex(bounds.lo.x, size), x1 = cellIndex(bounds.hi.x, size);
    if (static_cast<double>(x1) - x0 + 1 > scanCost()) {
      visitScale(scale, bounds, visit);
      continue;
    }
    // Column by column: the rows the segment spans within the column, and
    // one cell more each way against rounding.
    for (int cx = x0; cx <= x1; ++cx) {
      float ya = from.y, yb = to.y;
      if (dx != 0) {
        const float colLo = std::max(bounds.lo.x, static_cast<float>(cx) * size);
        const float colHi = std::min(bounds.hi.x, static_cast<float>(cx + 1) * size);
        ya = from.y + dy * ((colLo - from.x) / dx);
        yb = from.y + dy * ((colHi - from.x) / dx);
      }
      const Aabb column{{static_cast<float>(cx) * size, std::min(ya, yb)},
                        {static_cast<float>(cx + 1) * size, std::max(ya, yb)}};
      const int y0 = std::max(cellIndex(column.lo.y, size) - 1, cellIndex(bounds.lo.y, size));
      const int y1 = std::min(cellIndex(column.hi.y, size) + 1, cellIndex(bounds.hi.y, size));
      for (int cy = y0; cy <= y1; ++cy) visitCell(scale, cx, cy, bounds, visit);
    }
  }
  for (const int id : huge_)
    if (overlap(proxies_[static_cast<std::size_t>(id)].fat, bounds)) visit(id);
}

}  // namespace eng::detail
