/*
 * Turns the pointer state of two buttons into PlayerController calls. Clicked says a press is on,
 * and A_Clicked or B_Clicked says where the pointer is; shooting, running and jumping need both. A
 * acts at once in setAClicked, while B only leaves a request that update turns into a jump.
 */
#include "game/player/ABButtonsController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/StaticStrings.h"
#include "game/player/PlayerController.h"

namespace {
PlayerController* player() { return GameManager::Instance().playerController.get(); }

eng::Image* faded(const eng::Handle<eng::GameObject>& button) {
  eng::Image* image = button ? button->getComponent<eng::Image>() : nullptr;
  if (image) image->setColor(eng::Color::white().withAlpha(StaticStrings::UI_Alpha));
  return image;
}
}  // namespace

void ABButtonsController::awake() {
  A_Image = faded(A_Button);
  B_Image = faded(B_Button);
}

void ABButtonsController::update() {
  if (!(Clicked && B_Clicked && B_FirstClick)) return;
  if (auto* p = player()) p->Jump();
  // Cleared even when there is no player, so an old press cannot cause a jump later.
  B_FirstClick = false;
}

void ABButtonsController::setClicked() {
  Clicked = true;
  // The pointer may already have marked a button by hovering, so that button shows pressed at
  // once.
  if (A_Clicked) showA(1);
  else if (B_Clicked) showB(1);
}

void ABButtonsController::setAClicked() {
  A_FirstClick = true;
  A_Clicked = true;
  B_Clicked = false;
  PlayerController* p = player();
  // Being on A means B is no longer held, so the held-jump boost must stop.
  if (p) p->cancelCanIncreaseJump();
  if (!Clicked) return;
  if (p) {
    p->Shot();
    p->RunFast();
  }
  showB(0);
  showA(1);
  if (txt) txt->text = eng::cat(StaticStrings::coinsText, "\n", GameManager::Instance().coins);
}

void ABButtonsController::setBClicked() {
  B_FirstClick = true;
  A_Clicked = false;
  B_Clicked = true;
  if (!Clicked) return;
  showA(0);
  showB(1);
}

void ABButtonsController::cancelClicked() {
  // A_Clicked and B_Clicked keep their values: lifting ends the press but does not say the pointer
  // moved. Clearing Clicked is enough to stop both actions.
  Clicked = false;
  showA(0);
  showB(0);
  if (auto* p = player()) {
    p->cancelCanIncreaseJump();
    p->canShotNow = true;
  }
}

void ABButtonsController::A_ButtonCancel() {
  invoke("A_ButtonCancelInvoke", kRunLinger, [this] { A_ButtonCancelInvoke(); });
}

void ABButtonsController::A_ButtonCancelInvoke() {
  if (Clicked && A_Clicked) return;  // A is held again
  if (auto* p = player()) p->CancelRunFast();
}

void ABButtonsController::showA(int look) {
  // look indexes a two-element array unchecked, so it must be 0 or 1.
  if (A_Image) A_Image->sprite = A_Sprites[static_cast<std::size_t>(look)];
}

void ABButtonsController::showB(int look) {
  if (B_Image) B_Image->sprite = B_Sprites[static_cast<std::size_t>(look)];
}
