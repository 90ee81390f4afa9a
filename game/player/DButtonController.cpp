/*
 * Turns a press and a release on one interface element into calls on the current player, looked up
 * through GameManager at each event. The element's sprite and held flag change even when there is
 * no player.
 */
#include "game/player/DButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace {
PlayerController* player() { return GameManager::Instance().playerController.get(); }
}  // namespace

void DButtonController::awake() { DButton = gameObject().getComponent<eng::Image>(); }

void DButtonController::onPointerDown(const eng::PointerEventData&) { StartPlayerSquat(); }

void DButtonController::onPointerUp(const eng::PointerEventData&) {
  resetSpriteDButton();
  if (auto* p = player()) p->CancelWalk();
}

void DButtonController::StartPlayerSquat() {
  playerSquat = true;
  if (DButton) DButton->sprite = downArrow;
  if (auto* p = player()) p->Squat();
}

void DButtonController::resetSpriteDButton() {
  playerSquat = false;
  if (DButton) DButton->sprite = defaultDownArrow;
}
