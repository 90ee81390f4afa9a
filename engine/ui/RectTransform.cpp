/*
 * Converts between the two descriptions of a rectangle and resolves it to a Placement. Only
 * anchors, position, size and pivot are stored; offsets are derived from them. Placements are not
 * cached: each request walks up the parents again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vec2 RectTransform::offsetMin() const { return anchoredPosition - mul(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + mul(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::setOffsetMin(Vec2 v) {
  // With position 10, size 100 and pivot 0.5 the offsets are -40 and 60; setting -20 gives size 80
  // and position 20, leaving 60 in place.
  const Vec2 d = v - offsetMin();
  sizeDelta -= d;
  anchoredPosition += mul(d, Vec2{1, 1} - pivot);
}

void RectTransform::setOffsetMax(Vec2 v) {
  const Vec2 d = v - offsetMax();
  sizeDelta += d;
  anchoredPosition += mul(d, pivot);
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
  setAnchors({0, 0}, {1, 1});
  setOffsetMin({left, bottom});
  // Negated because this offset is measured from the parent's upper-right corner, where inward is
  // negative.
  setOffsetMax({-right, -top});
}

Placement RectTransform::place(const Placement& parent) const {
  const Rect& pr = parent.rect;
  const Vec2 pmin{pr.x, pr.y}, psize{pr.w, pr.h};
  const Vec2 lo = pmin + mul(anchorMin, psize) + offsetMin();
  const Vec2 hi = pmin + mul(anchorMax, psize) + offsetMax();
  const Vec2 size = hi - lo;
  const Vec2 pivotPoint = lo + mul(pivot, size);
  const Vec3 s = gameObject().localScale();
  Placement out;
  out.origin = parent.toScreen(pivotPoint);
  // Local scale goes into the mapping, not the rect, so children inherit it.
  out.scale = mul(parent.scale, {s.x, s.y});
  out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return out;
}

Placement RectTransform::placement() const { return placementOf(gameObject()); }

Placement placementOf(const GameObject& obj) {
  if (const Canvas* c = obj.getComponent<Canvas>(); c && c->isRootCanvas()) return c->rootPlacement();
  // An object without a RectTransform passes its parent's placement on, ignoring its own local
  // scale.
  const Placement parent = obj.parent() ? placementOf(*obj.parent()) : Canvas::screenPlacement(obj.engine());
  if (const auto* rt = obj.getComponent<RectTransform>()) return rt->place(parent);
  return parent;
}

}  // namespace eng
