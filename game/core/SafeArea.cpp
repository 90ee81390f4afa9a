/*
 * Turns the renderer's safe area into anchors for a rectangle, or into a downward shift for
 * scrolling content. awake() finds the rectangle and the canvas above it; ApplySafeArea() then
 * compares the current area with the last one on each call and goes on to UpdateSize() only when
 * they differ.
 */
#include "game/core/SafeArea.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

eng::Canvas* canvasAbove(const eng::GameObject& obj) {
  for (const eng::GameObject* o = &obj; o; o = o->parent())
    if (auto* c = o->getComponent<eng::Canvas>()) return c;
  return nullptr;
}

bool same(const eng::Rect& a, const eng::Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

void SafeArea::awake() {
  safeAreaRect = gameObject().getComponent<eng::RectTransform>();
  // The search starts at the parent, so a canvas on this object itself is not taken.
  canvas = gameObject().parent() ? canvasAbove(*gameObject().parent()) : nullptr;
  ApplySafeArea();
}

// On a screen 1000 pixels high, a safe area that starts 80 from the top and is 900 high gets y =
// 1000 - (80 + 900) = 20.
eng::Rect SafeArea::GetSafeArea() const {
  const eng::Vec2 screen = eng::Canvas::screenSize(engine());
  const eng::Renderer* r = engine().findSystem<eng::Renderer>();
  const eng::Rect down = r ? r->safeArea() : eng::Rect{0, 0, screen.x, screen.y};
  // The renderer measures from the top; anchors count from the bottom.
  return {down.x, screen.y - (down.y + down.h), down.w, down.h};
}

float SafeArea::GetTopDistance(const eng::GameObject& source) const {
  const eng::Vec2 screen = eng::Canvas::screenSize(engine());
  const eng::Rect safe = GetSafeArea();
  const eng::Canvas* c = canvasAbove(source);
  const float reference = c ? c->referenceResolution.y : screen.y;
  // A cut-out of 80 pixels on a screen 1000 high, under a canvas with reference height 704, gives
  // 80 * 704 / 1000 = 56.32.
  return screen.y > 0 ? (screen.y - (safe.y + safe.h)) * reference / screen.y : 0;
}

void SafeArea::ApplySafeArea() {
  if (!canvas || !safeAreaRect) return;
  const eng::Rect safe = GetSafeArea();
  if (same(safe, lastSafeArea)) return;
  UpdateSize(safe);
  lastSafeArea = safe;
}

void SafeArea::UpdateSize(eng::Rect safe) {
  const eng::Vec2 screen = eng::Canvas::screenSize(engine());
  if (screen.x <= 0 || screen.y <= 0) return;
  if (!isScrollingContent) {
    // With offset and size delta at zero, the anchors alone set the edges.
    safeAreaRect->anchoredPosition = {0, 0};
    safeAreaRect->sizeDelta = {0, 0};
    safeAreaRect->anchorMin = {safe.x / screen.x, safe.y / screen.y};
    safeAreaRect->anchorMax = {(safe.x + safe.w) / screen.x, (safe.y + safe.h) / screen.y};
    return;
  }
  if (isUpdatedScrolling) return;  // pushed down once; later changes leave it
  const float d = GetTopDistance(gameObject());
  for (eng::GameObject* child : gameObject().children())
    if (auto* rt = child->getComponent<eng::RectTransform>()) rt->anchoredPosition.y -= d;
  isUpdatedScrolling = true;
}
