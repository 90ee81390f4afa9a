/*
 * Turns pointer events on one image into walking. A press or a drag goes through DebugPoint() for
 * the pointer's x in the pad's own space, then to StartPlayerMove(), which takes both the arrow
 * and the direction from its sign. Release restores the resting sprite and cancels the walk. The
 * player is looked up at each event, so the picture still changes when there is none.
 */
#include "game/player/DPadTouchController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/StaticStrings.h"
#include "game/player/PlayerController.h"

namespace {
PlayerController* player() { return GameManager::Instance().playerController.get(); }
}  // namespace

void DPadTouchController::awake() {
  image = gameObject().getComponent<eng::Image>();
  if (image) image->setColor(eng::Color::white().withAlpha(StaticStrings::UI_Alpha));
}

void DPadTouchController::onPointerDown(const eng::PointerEventData& e) { StartPlayerMove(DebugPoint(e).x); }

void DPadTouchController::onDrag(const eng::PointerEventData& e) { StartPlayerMove(DebugPoint(e).x); }

void DPadTouchController::onPointerUp(const eng::PointerEventData&) {
  resetSprites();
  if (auto* p = player()) p->CancelWalk();
}

void DPadTouchController::StartPlayerMove(float pos) {
  resetSprites();
  const bool left = pos < 0;
  show(left ? leftArrow : rightArrow);
  if (auto* p = player()) p->StartWalk(left);
}

void DPadTouchController::resetSprites() { show(normalSprite); }

eng::Vec2 DPadTouchController::DebugPoint(const eng::PointerEventData& e) const {
  // The interface is drawn in screen space, so the screen point maps
  // straight through the pad's placement whatever camera took the press.
  eng::Vec2 local;
  const auto* rt = gameObject().getComponent<eng::RectTransform>();
  // The fallback x of 0 is not below 0, so a point that cannot be mapped walks right.
  if (!rt || !rt->screenPointToLocal(e.position, local)) return {0, 0};
  return local;
}

void DPadTouchController::show(const eng::Sprite* sprite) {
  if (image) image->sprite = sprite;
}
