/*
 * Projects the object's world position through the main camera, converts the screen point into the
 * parent's rectangle and stores it as an offset from the anchor. Without a layout rectangle, a
 * camera or a valid conversion the label stays where it was.
 */
#include "game/ui/WorldLabel.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void WorldLabel::lateUpdate() {
  auto* rt = gameObject().getComponent<eng::RectTransform>();
  eng::Camera* cam = eng::Camera::main(engine());
  if (!rt || !cam) return;
  const eng::Vec2 screen = cam->worldToScreen(gameObject().position());
  const eng::Placement parent =
      gameObject().parent() ? eng::placementOf(*gameObject().parent()) : eng::Placement{};
  eng::Vec2 local;
  if (!parent.toLocal(screen, local)) return;
  const eng::Rect& pr = parent.rect;
  // Anchors are fractions of the parent: with x 0, width 1000 and anchorMin.x 0.5 the anchor lies
  // at 500, so a local x of 620 becomes an offset of 120.
  const eng::Vec2 anchor{pr.x + pr.w * rt->anchorMin.x, pr.y + pr.h * rt->anchorMin.y};
  rt->anchorMax = rt->anchorMin;
  rt->anchoredPosition = local - anchor;
}
