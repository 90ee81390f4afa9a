#include "game/ui/ScreenFit.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

void ScreenFit::fit() {
  auto* rt = gameObject().getComponent<eng::RectTransform>();
  const eng::Renderer* r = engine().findSystem<eng::Renderer>();
  if (!rt || !r) return;
  const eng::Vec2 screen = r->outputSize();
  const eng::Rect safe = r->safeArea();
  if (screen.x <= 0 || screen.y <= 0) return;
  // Anchors count from the bottom-left; the safe area is given y down.
  rt->setAnchors({safe.x / screen.x, 1 - (safe.y + safe.h) / screen.y},
                 {(safe.x + safe.w) / screen.x, 1 - safe.y / screen.y});
  rt->setOffsetMin({0, 0});
  rt->setOffsetMax({0, 0});
}
