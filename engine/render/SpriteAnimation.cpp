#include "engine/render/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"

namespace eng {

namespace {
std::int32_t cellIndex(float v) {
  const float c = std::floor(v / SpriteAnimation::kCellSize);
  // Far beyond any level: clamped so the key stays defined.
  return static_cast<std::int32_t>(std::clamp(c, -1e9f, 1e9f));
}
}  // namespace

SpriteAnimation::CellKey SpriteAnimation::key(std::int32_t cx, std::int32_t cy) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cy);
}

SpriteAnimation::CellKey SpriteAnimation::cellOf(const SpriteAnimator& a) const {
  const Vec3 p = a.gameObject().position();
  return key(cellIndex(p.x), cellIndex(p.y));
}

void SpriteAnimation::add(SpriteAnimator& a) {
  if (a.joined_) return;
  a.joined_ = true;
  a.allIndex_ = all_.size();
  all_.push_back(&a);
  file(a, cellOf(a));
}

void SpriteAnimation::remove(SpriteAnimator& a) {
  if (!a.joined_) return;
  a.joined_ = false;
  unfile(a);
  SpriteAnimator* last = all_.back();
  all_[a.allIndex_] = last;
  last->allIndex_ = a.allIndex_;
  all_.pop_back();
}

void SpriteAnimation::file(SpriteAnimator& a, CellKey cell) {
  std::vector<SpriteAnimator*>& list = cells_[cell];
  a.cell_ = cell;
  a.cellIndex_ = list.size();
  list.push_back(&a);
}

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

void SpriteAnimation::refile(SpriteAnimator& a) {
  const CellKey now = cellOf(a);
  if (now == a.cell_) return;
  unfile(a);
  file(a, now);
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
  // A few animators in turn: one moved away from its cell while out of
  // sight is filed where it now stands.
  for (std::size_t i = 0, n = std::min(kChecksPerFrame, all_.size()); i < n; ++i) {
    if (nextCheck_ >= all_.size()) nextCheck_ = 0;
    refile(*all_[nextCheck_++]);
  }
  visiting_.clear();
  const std::int32_t x0 = cellIndex(area.x), x1 = cellIndex(area.x + area.w);
  const std::int32_t y0 = cellIndex(area.y), y1 = cellIndex(area.y + area.h);
  for (std::int32_t cx = x0; cx <= x1; ++cx)
    for (std::int32_t cy = y0; cy <= y1; ++cy) {
      auto it = cells_.find(key(cx, cy));
      if (it != cells_.end()) visiting_.insert(visiting_.end(), it->second.begin(), it->second.end());
    }
  for (SpriteAnimator* a : visiting_) {
    refile(*a);
    const Vec3 p = a->gameObject().position();
    if (p.x < area.x || p.x > area.x + area.w || p.y < area.y || p.y > area.y + area.h) continue;
    a->advance(now);
    ++advanced_;
  }
}

}  // namespace eng
