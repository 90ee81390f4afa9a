/*
 * Copies the shared strings into the notice's labels at start. Reading more and closing both end
 * by deactivating `gui`, which the layout sets to the whole screen.
 */
#include "game/ui/CookiesGUIController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/UrlOpener.h"
#include "game/ui/LabelText.h"
#include "game/core/StaticStrings.h"

void CookiesGUIController::start() {
  SetLabelText(TitleText, StaticStrings::cookiesDialogTitle);
  SetLabelText(messageText, StaticStrings::cookiesDialogMessage);
  SetLabelText(okButton, StaticStrings::cookiesOkButton);
  SetLabelText(readmoreButton, StaticStrings::cookiesReadMoreButton);
}

void CookiesGUIController::OpenBrowserAndReadMore() {
  // The page is requested first, then the notice closes, so reading more dismisses it too.
  eng::openUrl(StaticStrings::cookiesPolicyUrl);
  if (gui) gui->setActive(false);
}

void CookiesGUIController::CloseDialog() {
  if (gui) gui->setActive(false);
}
