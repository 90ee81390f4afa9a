/*
 * Translates one button's pointer events into calls on the shared ABButtonsController, with
 * AButton choosing the branch; without a controller, events are ignored.
 */
#include "game/player/AB_ButtonClick.h"

#include "engine/core/GameObject.h"
#include "game/player/ABButtonsController.h"

void AB_ButtonClick::awake() {
  if (AB_ButtonMain) ABController = AB_ButtonMain->getComponent<ABButtonsController>();
}

void AB_ButtonClick::onPointerDown(const eng::PointerEventData&) {
  if (!ABController) return;
  // This must come first: setAClicked neither shoots nor runs while Clicked is false, and
  // setBClicked would not show the pressed look.
  ABController->setClicked();
  if (AButton) ABController->setAClicked();
  else ABController->setBClicked();
}

void AB_ButtonClick::onPointerEnter(const eng::PointerEventData&) {
  if (!ABController) return;
  if (AButton) {
    ABController->setAClicked();
  } else {
    ABController->A_ButtonCancel();
    ABController->setBClicked();
  }
}

void AB_ButtonClick::onPointerUp(const eng::PointerEventData&) {
  if (!ABController) return;
  ABController->cancelClicked();
  if (AButton) ABController->A_ButtonCancel();
}
