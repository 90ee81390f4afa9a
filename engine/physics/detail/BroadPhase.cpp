/*
 * Files fat boxes in linked lists, one per grid cell, reached through a hash table from cell key
 * to an index in heads_. create, move and destroy go through file and unfile, which link and
 * unlink a box's entries. Links are indices rather than pointers, so they survive proxies_
 * growing. Emptied cells stay in the table until dropEmptyCells rebuilds it or the last box is
 * destroyed.
 */
#include "engine/physics/detail/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {
namespace {
Aabb grown(const Aabb& a, float by) { return {{a.lo.x - by, a.lo.y - by}, {a.hi.x + by, a.hi.y + by}}; }
}  // namespace

// An extent of 1.5 fits the cells of 2 at scale 0, and 10 needs the cells of 16 at scale 1. Above
// 1024 the box goes to the huge list.
int BroadPhase::scaleFor(const Aabb& fat) {
  const float extent = std::max(fat.hi.x - fat.lo.x, fat.hi.y - fat.lo.y);
  for (int scale = 0; scale < kScales; ++scale)
    if (extent <= cellSize(scale)) return scale;
  return kHuge;
}

void BroadPhase::nextStamp() const {
  // On wrap-around, old stamps could equal new ones and hide entries from a query, so all are
  // cleared and counting restarts at 1.
  if (++stamp_ != 0) return;
  for (const Proxy& p : proxies_) p.stamp = 0;
  stamp_ = 1;
}

void BroadPhase::reserve(std::size_t extra) {
  const std::size_t need = live_ + extra;
  if (need > proxies_.capacity()) proxies_.reserve(std::max(need, proxies_.capacity() * 2));
}

int BroadPhase::create(const Aabb& box, ColliderState* data) {
  int id;
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
  } else {
    id = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
  }
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  p = Proxy{};
  p.fat = grown(box, kMargin);
  p.data = data;
  file(id);
  ++live_;
  return id;
}

void BroadPhase::destroy(int id) {
  unfile(id);
  // Null data makes forEach skip the freed slot.
  proxies_[static_cast<std::size_t>(id)].data = nullptr;
  --live_;
  if (live_ > 0) {
    freeIds_.push_back(id);
    return;
  }
  // The last one gone (a level torn down): everything starts afresh, the
  // room kept for the next level.
  proxies_.clear();
  freeIds_.clear();
  huge_.clear();
  heads_.clear();
  // The slots hold indices into heads_, so they must be cleared along with it.
  std::fill(table_.begin(), table_.end(), Slot{});
  entriesFiled_ = 0;
}

bool BroadPhase::move(int id, const Aabb& box, Vec2 displacement) {
  Aabb fat = grown(box, kMargin);
  // A move of (0.5, 0) pushes only the right edge out, by 2 more.
  const Vec2 d = displacement * kStretch;
  (d.x < 0 ? fat.lo.x : fat.hi.x) += d.x;
  (d.y < 0 ? fat.lo.y : fat.hi.y) += d.y;
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  // The second test refiles a box whose stored fat box is much larger than now needed, such as
  // after a fast move that ended.
  if (contains(p.fat, box) && contains(grown(fat, 4 * kMargin), p.fat)) return false;
  unfile(id);
  p.fat = fat;
  file(id);
  return true;
}

void BroadPhase::file(int id) {
  // The box being filed still has scale kNone here, so the rebuild skips it and it is not filed
  // twice.
  if (heads_.size() > 2 * entriesFiled_ + 4096) dropEmptyCells();
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  for (int scale = scaleFor(p.fat); scale < kScales; ++scale) {
    const float size = cellSize(scale);
    const int x0 = cellIndex(p.fat.lo.x, size), x1 = cellIndex(p.fat.hi.x, size);
    const int y0 = cellIndex(p.fat.lo.y, size), y1 = cellIndex(p.fat.hi.y, size);
    if (x1 - x0 > 1 || y1 - y0 > 1) continue;  // rounding made it span three cells: one scale up
    p.scale = scale;
    p.cells = 0;
    for (int cx = x0; cx <= x1; ++cx)
      for (int cy = y0; cy <= y1; ++cy) {
        const std::uint32_t cell = cellFor(cellKey(scale, cx, cy));
        // The entry number packs id and slot, and the entry becomes the new head of its cell's
        // list.
        const int e = id * 4 + p.cells;
        Entry& added = p.entries[p.cells++];
        added = {heads_[cell], kNone, cell};
        if (added.next != kNone) entry(added.next).prev = e;
        heads_[cell] = e;
      }
    ++filed_[scale];
    entriesFiled_ += static_cast<std::size_t>(p.cells);
    return;
  }
  p.scale = kHuge;
  p.cells = 0;
  p.hugePos = static_cast<int>(huge_.size());
  huge_.push_back(id);
}

void BroadPhase::unfile(int id) {
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  if (p.scale == kHuge) {
    // The last id fills the gap, and its hugePos must follow or its own removal would hit the
    // wrong place.
    const int last = huge_.back();
    huge_[static_cast<std::size_t>(p.hugePos)] = last;
    proxies_[static_cast<std::size_t>(last)].hugePos = p.hugePos;
    huge_.pop_back();
    p.scale = kNone;
    return;
  }
  for (int k = 0; k < p.cells; ++k) {
    const Entry& gone = p.entries[k];
    if (gone.prev != kNone) entry(gone.prev).next = gone.next;
    else heads_[gone.cell] = gone.next;
    if (gone.next != kNone) entry(gone.next).prev = gone.prev;
  }
  --filed_[p.scale];
  entriesFiled_ -= static_cast<std::size_t>(p.cells);
  p.cells = 0;
  p.scale = kNone;
}

std::uint32_t BroadPhase::cellFor(std::uint64_t key) {
  // Keeps the table at most three quarters full, so probing always meets an empty slot and ends.
  // It also allocates the table on first use.
  if ((heads_.size() + 1) * 4 > table_.size() * 3) growTable();
  for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> tableShift_;; i = (i + 1) & tableMask_) {
    Slot& s = table_[i];
    if (s.key == key) return s.cell;
    if (s.key == 0) {
      s = {key, static_cast<std::uint32_t>(heads_.size())};
      heads_.push_back(kNone);
      return s.cell;
    }
  }
}

int BroadPhase::headOf(std::uint64_t key) const {
  // Before anything is filed tableShift_ is 64, and shifting a 64-bit value by that much is
  // undefined.
  if (table_.empty()) return kNone;
  for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> tableShift_;; i = (i + 1) & tableMask_) {
    const Slot& s = table_[i];
    if (s.key == key) return heads_[s.cell];
    if (s.key == 0) return kNone;
  }
}

// Capacity stays a power of two so the mask can wrap indices; 256 slots give a shift of 56,
// leaving the top 8 bits. Cell numbers are carried over, so heads_ stays valid.
void BroadPhase::growTable() {
  std::vector<Slot> old = std::move(table_);
  const std::size_t capacity = old.empty() ? 256 : old.size() * 2;
  table_.assign(capacity, Slot{});
  tableMask_ = capacity - 1;
  tableShift_ = 64;
  for (std::size_t c = capacity; c > 1; c >>= 1) --tableShift_;
  for (const Slot& s : old) {
    if (s.key == 0) continue;
    std::size_t i = (s.key * 0x9E3779B97F4A7C15ull) >> tableShift_;
    while (table_[i].key != 0) i = (i + 1) & tableMask_;
    table_[i] = s;
  }
}

// Cells left empty by boxes that moved on are forgotten: every box is filed again.
void BroadPhase::dropEmptyCells() {
  std::fill(table_.begin(), table_.end(), Slot{});
  heads_.clear();
  std::fill(std::begin(filed_), std::end(filed_), std::size_t{0});
  entriesFiled_ = 0;
  huge_.clear();
  for (std::size_t id = 0; id < proxies_.size(); ++id) {
    // Skips freed ids and the box whose filing triggered the rebuild.
    if (proxies_[id].scale == kNone) continue;
    proxies_[id].cells = 0;
    file(static_cast<int>(id));
  }
}

}  // namespace eng::detail
