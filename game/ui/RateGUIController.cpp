/*
 * Fills in the dialog's texts and answers its three buttons, storing in Prefs that the player need
 * not be asked again.
 */
#include "game/ui/RateGUIController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/UrlOpener.h"
#include "game/ui/LabelText.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"

namespace {
// An unset or expired handle is skipped.
void hide(const RateGUIController::Obj& o) {
  if (o) o->setActive(false);
}
}  // namespace

void RateGUIController::start() {
  SetLabelText(text, StaticStrings::RateDialogText);
  SetLabelText(okButton, StaticStrings::RateDialogOkText);
  SetLabelText(laterButton, StaticStrings::RateDialogLaterText);
  SetLabelText(neverButton, StaticStrings::RateDialogNeverText);
}

void RateGUIController::OpenStore() {
  // Saved before the link opens, so the answer is already stored if the player does not come back
  // to the game.
  Prefs::SetInt(StaticStrings::PrefsRateWasDone, 1);
  Prefs::Save();
  eng::openUrl(StaticStrings::StoreLink());
  hide(gui);
}

void RateGUIController::LaterShow() { hide(gui); }

void RateGUIController::NeverShow() {
  hide(gui);
  Prefs::SetInt(StaticStrings::PrefsRateWasDone, 1);
  Prefs::Save();
}
