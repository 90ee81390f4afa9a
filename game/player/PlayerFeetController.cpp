/*
 * Looks up the player's controller once at awake and hands it the object behind each enter, stay
 * and exit of the feet trigger; without a controller the contacts are dropped.
 */
#include "game/player/PlayerFeetController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"

void PlayerFeetController::awake() {
  // `player` must be set by now, as the lookup is not repeated.
  if (player) playerController = player->getComponent<PlayerController>();
}

void PlayerFeetController::onTriggerEnter(eng::Collider2D& other) {
  if (playerController) playerController->TriggerEnter2DPlayerFeet(other.gameObject());
}

void PlayerFeetController::onTriggerStay(eng::Collider2D& other) {
  if (playerController) playerController->TriggerStay2DPlayerFeet(other.gameObject());
}

void PlayerFeetController::onTriggerExit(eng::Collider2D& other) {
  if (playerController) playerController->TriggerExit2DPlayerFeet(other.gameObject());
}
