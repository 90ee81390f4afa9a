#include "game/ui/ScreenFit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void ScreenFit::fit() {
  auto* rt = gameObject().getComponent<eng::RectTransform>();
  if (!rt) return;
  if (mode == Mode::SafeArea) {
    const eng::Renderer* r = engine().findSystem<eng::Renderer>();
    if (!r) return;
    const eng::Vec2 screen = r->outputSize();
    const eng::Rect safe = r->safeArea();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Anchors count from the bottom-left; the safe area is given y down.
    rt->setAnchors({safe.x / screen.x, 1 - (safe.y + safe.h) / screen.y},
                   {(safe.x + safe.w) / screen.x, 1 - safe.y / screen.y});
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
    return;
  }
  // The parent's rectangle, or the whole canvas for a child of the canvas itself.
  eng::Vec2 area;
  const eng::GameObject* parent = gameObject().parent();
  if (const auto* prt = parent ? parent->getComponent<eng::RectTransform>() : nullptr) {
    const eng::Rect pr = prt->rect();
    area = {pr.w, pr.h};
  } else if (const auto* canvas = gameObject().getComponentInParent<eng::Canvas>()) {
    area = canvas->size();
  }
  if (area.x <= 0 || area.y <= 0 || aspect <= 0) return;
  const float w = std::max(area.x, area.y * aspect);
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->anchoredPosition = {0, 0};
  rt->sizeDelta = {w, w / aspect};
}
