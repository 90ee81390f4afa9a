/*
 * Advances the animators in and around the main camera's view, found through a grid of square
 * cells instead of a scan of all. Each animator carries its own slot in the full list, its cell's
 * list and the moved queue, so it can be taken out without a search. A move is only queued;
 * lateFrame() refiles the queue first, then gathers the cells under the view and advances what
 * lies inside.
 */
#include "engine/render/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"

namespace eng {

namespace {
// NaN fails both range tests and c > 0, so it lands in cell -1000000000.
std::int32_t cellIndex(float v) {
  const float c = std::floor(v / SpriteAnimation::kCellSize);
  // Far beyond any level (or not a number): clamped so the key stays defined.
  return c >= -1e9f && c <= 1e9f ? static_cast<std::int32_t>(c) : c > 0 ? 1000000000 : -1000000000;
}
}  // namespace

// The unsigned casts keep a negative cy from sign-extending over cx: key(0, -1) is
// 0x00000000FFFFFFFF.
SpriteAnimation::CellKey SpriteAnimation::key(std::int32_t cx, std::int32_t cy) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cy);
}

SpriteAnimation::CellKey SpriteAnimation::cellAt(Vec2 p) { return key(cellIndex(p.x), cellIndex(p.y)); }

void SpriteAnimation::add(SpriteAnimator& a) {
  if (a.system_) return;
  a.system_ = this;
  a.allIndex_ = all_.size();
  all_.push_back(&a);
  file(a);
}

void SpriteAnimation::remove(SpriteAnimator& a) {
  if (a.system_ != this) return;
  a.system_ = nullptr;
  unfile(a);
  if (a.movedListed_) {
    // Nulled, not erased, so the movedIndex_ of the others stays right; lateFrame() skips the gap.
    moved_[a.movedIndex_] = nullptr;
    a.movedListed_ = false;
  }
  // The last entry fills the hole; when `a` is itself last, this rewrites its own slot before the
  // pop.
  SpriteAnimator* last = all_.back();
  all_[a.allIndex_] = last;
  last->allIndex_ = a.allIndex_;
  all_.pop_back();
}

void SpriteAnimation::moved(SpriteAnimator& a) {
  if (a.system_ != this || a.movedListed_) return;
  a.movedListed_ = true;
  a.movedIndex_ = moved_.size();
  moved_.push_back(&a);
}

void SpriteAnimation::file(SpriteAnimator& a) {
  a.filedAt_ = a.gameObject().position().xy();
  a.cell_ = cellAt(a.filedAt_);
  std::vector<SpriteAnimator*>& list = cells_[a.cell_];
  a.cellIndex_ = list.size();
  list.push_back(&a);
}

// Looks in the cell stored at filing, since the object may have moved on since.
void SpriteAnimation::unfile(SpriteAnimator& a) {
  auto it = cells_.find(a.cell_);
  if (it == cells_.end()) return;
  std::vector<SpriteAnimator*>& list = it->second;
  SpriteAnimator* last = list.back();
  list[a.cellIndex_] = last;
  last->cellIndex_ = a.cellIndex_;
  list.pop_back();
  if (list.empty()) cells_.erase(it);
}

bool SpriteAnimation::animatedArea(Rect& out) const {
  const Camera* cam = Camera::main(engine_);
  if (!cam) return false;
  const CameraView v = cam->view();
  const float w = v.right - v.left, h = v.top - v.bottom;
  const float mx = std::max(kMarginUnits, w * kMarginShare), my = std::max(kMarginUnits, h * kMarginShare);
  out = {v.left - mx, v.bottom - my, w + 2 * mx, h + 2 * my};
  return true;
}

void SpriteAnimation::lateFrame() {
  // What moved since the last frame stands where it is filed from now on.
  for (SpriteAnimator* a : moved_)
    if (a) {
      a->movedListed_ = false;
      // Must precede file(), which overwrites the cell_ and cellIndex_ that unfile() needs.
      unfile(*a);
      file(*a);
    }
  moved_.clear();

  const double now = engine_.time().time;
  advanced_ = 0;
  if (all_.empty()) return;
  Rect area;
  if (!animatedArea(area)) {
    // No view to follow: everything runs (advancing only sets sprites, so
    // the list cannot change meanwhile).
    for (SpriteAnimator* a : all_) a->advance(now);
    advanced_ = all_.size();
    return;
  }
  visiting_.clear();
  const std::int32_t x0 = cellIndex(area.x), x1 = cellIndex(area.x + area.w);
  const std::int32_t y0 = cellIndex(area.y), y1 = cellIndex(area.y + area.h);
  // Worked in doubles because the product can exceed 32 bits. Columns -2 to 2 and rows 0 to 3 give
  // 5 * 4 = 20 lookups; with 12 filed cells, walking those is cheaper.
  const double span = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(y1) - y0 + 1);
  if (span > static_cast<double>(cells_.size())) {
    // A view wider than the filed world: every cell is looked at instead.
    for (const auto& [cell, list] : cells_) visiting_.insert(visiting_.end(), list.begin(), list.end());
  } else {
    for (std::int32_t cx = x0; cx <= x1; ++cx)
      for (std::int32_t cy = y0; cy <= y1; ++cy) {
        auto it = cells_.find(key(cx, cy));
        if (it != cells_.end()) visiting_.insert(visiting_.end(), it->second.begin(), it->second.end());
      }
  }
  for (SpriteAnimator* a : visiting_) {
    const Vec2 p = a->filedAt_;
    // Cells overhang the area's edges, so each filed position is tested too; points on the border
    // count as inside.
    if (p.x < area.x || p.x > area.x + area.w || p.y < area.y || p.y > area.y + area.h) continue;
    a->advance(now);
    ++advanced_;
  }
}

}  // namespace eng
