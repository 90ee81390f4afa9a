/*
 * Works out how canvas units map to screen pixels and keeps the UiSystem's list of live canvases
 * up to date. Sizes and placements are computed from the current screen size on each call, so
 * nothing is cached here.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Vec2 Canvas::screenSize(Engine& engine) {
  if (const auto* r = engine.findSystem<Renderer>()) return r->outputSize();
  return {static_cast<float>(Renderer::kDefaultWidth), static_cast<float>(Renderer::kDefaultHeight)};
}

Placement Canvas::screenPlacement(Engine& engine) {
  const Vec2 s = screenSize(engine);
  return {{0, s.y}, {1, -1}, {0, 0, s.x, s.y}};
}

float Canvas::scaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
  const Vec2 s = screenSize(engine());
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.x <= 0 || s.y <= 0) return 1;
  if (matchMode == MatchMode::Expand) return std::min(s.x / referenceResolution.x, s.y / referenceResolution.y);
  // Blending in powers of two: a screen twice the reference width and of equal height gives logs 1
  // and 0, so match 0.5 yields 2^0.5, about 1.41. Expand would give min(2, 1) = 1.
  const float logW = std::log2(s.x / referenceResolution.x);
  const float logH = std::log2(s.y / referenceResolution.y);
  return std::exp2(lerp(logW, logH, clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::size() const { return screenSize(engine()) / scaleFactor(); }

Placement Canvas::rootPlacement() const {
  const Vec2 s = screenSize(engine());
  const float k = scaleFactor();
  // The negative y scale with the offset at s.y puts canvas y 0 at the bottom of the screen.
  return {{0, s.y}, {k, -k}, {0, 0, s.x / k, s.y / k}};
}

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject().parent();
  // Searching from the parent keeps the canvas from finding itself.
  return !p || !p->getComponentInParent<Canvas>();
}

void Canvas::onLiveChanged(bool live) {
  if (live) engine().system<UiSystem>().addCanvas(*this);
  else if (auto* ui = engine().findSystem<UiSystem>()) ui->removeCanvas(*this);
}

}  // namespace eng
