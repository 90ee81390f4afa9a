/*
 * Fits its own box to the player's body box at awake, then passes the object behind each enter and
 * exit to the player's controller.
 */
#include "game/player/PlayerTriggerController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/player/PlayerController.h"

void PlayerTriggerController::awake() {
  if (!player) return;
  playerController = player->getComponent<PlayerController>();
  coll = gameObject().getComponent<eng::BoxCollider2D>();
  const auto* body = player->getComponent<eng::BoxCollider2D>();
  // Size and offset go together: with the size alone, a body box set off-centre would not be
  // matched.
  if (coll && body) {
    coll->setSize(body->size());
    coll->setOffset(body->offset());
  }
}

void PlayerTriggerController::onTriggerEnter(eng::Collider2D& other) {
  if (playerController) playerController->TriggerEnter2D(other.gameObject());
}

void PlayerTriggerController::onTriggerExit(eng::Collider2D& other) {
  if (playerController) playerController->TriggerExit2D(other.gameObject());
}
