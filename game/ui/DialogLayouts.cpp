/*
 * Builds the dialogs from UiKit pieces and connects each button to its dialog's component. The
 * consent notice goes under a root given by the caller, while the data question, the count-down
 * and the rating dialog hang under one holder that BuildDialogHolder creates on first use. All but
 * the rating dialog are returned hidden, for other code to activate.
 */
#include "game/ui/DialogLayouts.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/ui/CookiesGUIController.h"
#include "game/ui/DialogGUIController.h"
#include "game/ui/FitText.h"
#include "game/ui/MenuFocus.h"
#include "game/ui/RateUI.h"
#include "game/ui/RequestDataUI.h"
#include "game/ui/UICountDownInter.h"
#include "game/ui/UiKit.h"

using eng::GameObject;
using Colour = UiKit::ButtonColour;

GameObject& BuildCookiesNotice(UiKit& kit, GameObject& root) {
  GameObject& screen = kit.fill("CookiesGUI", root);
  kit.shade(screen, 0.6f);
  GameObject& panel = kit.panel("Panel", screen, {0, 0}, {820, 500});
  auto& c = screen.addComponent<CookiesGUIController>();
  c.gui = screen;
  // The title and message stay empty here; CookiesGUIController fills them when it starts.
  c.TitleText = kit.labelBox("TitleText", panel, {0, 190}, {600, 70}, "", 52, UiKit::kGold);
  GameObject& message = kit.labelBox("MessageText", panel, {0, 30}, {720, 220}, "", 30, UiKit::kInk, false);
  // The message is set later, so its fit is worked out at run time, when FitText sees the text
  // change.
  message.addComponent<FitText>();
  c.messageText = message;
  // The click handlers hold a handle and test it first, so a click after the dialog is gone does
  // nothing.
  eng::Handle<CookiesGUIController> self = &c;
  GameObject& ok = kit.button("OkButton", panel, {-160, -170}, {280, UiKit::kButtonHeight}, Colour::Green,
                               StaticStrings::cookiesOkButton, [self] {
    if (self) self->CloseDialog();
  });
  c.okButton = ok;
  c.readmoreButton = kit.button("ReadMoreButton", panel, {160, -170}, {280, UiKit::kButtonHeight}, Colour::Blue,
                                StaticStrings::cookiesReadMoreButton, [self] {
                                  if (self) self->OpenBrowserAndReadMore();
                                });
  // Back gives the same result as OK: the notice closes.
  MenuFocus(screen, &ok, [self] {
    if (self) self->CloseDialog();
  });
  screen.setActive(false);
  return screen;
}

GameObject& BuildCountDownInter(UiKit& kit, GameObject& parent) {
  // Below the heads-up row of a level.
  GameObject& o = kit.box("CountDownInter", parent, {0.5f, 1}, {0, -150}, {560, 110});
  // The count-down appears over a running level, so its images let touches through to what lies
  // beneath.
  kit.image(o, "ui/panel_dark").raycastTarget = false;
  auto& c = o.addComponent<UICountDownInter>();
  c.countdownText = kit.labelBox("CountdownText", o, {0, 14}, {520, 56}, "", 40, UiKit::kGold);
  GameObject& track = kit.box("Track", o, {0.5f, 0.5f}, {0, -32}, {488, 26});
  track.addComponent<eng::Image>().setColor(eng::Color::rgba8(12, 10, 24).withAlpha(0.7f));
  track.getComponent<eng::Image>()->raycastTarget = false;
  // The bar is 8 units smaller than the track both ways, which leaves an even rim of 4 around it.
  GameObject& bar = kit.box("Fill", o, {0.5f, 0.5f}, {0, -32}, {480, 18});
  auto& fill = bar.addComponent<eng::Image>();
  fill.setColor(UiKit::kGold);
  // A filled image draws only the share given by fillAmount, so the bar starts empty and grows
  // without being resized.
  fill.type = eng::Image::Type::Filled;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  c.fillImage = bar;
  o.setActive(false);
  return o;
}

GameObject& BuildRequestDataDialog(UiKit& kit, GameObject& parent) {
  GameObject& screen = kit.fill("RequestDataGUI", parent);
  kit.shade(screen, 0.6f);
  GameObject& panel = kit.panel("Panel", screen, {0, 0}, {820, 480});
  auto& dialog = screen.addComponent<RequestDataUI>();
  kit.labelBox("Title", panel, {0, 180}, {640, 70}, "Your data", 52, UiKit::kGold);
  GameObject& text = kit.labelBox("Message", panel, {0, 30}, {720, 200},
                                  "May we and our partners use your device's identifiers to show ads that suit you "
                                  "and to learn how the game is played?",
                                  32, UiKit::kInk, false);
  text.addComponent<FitText>();
  // Both answers go to RequestDataUI through this handle; the layout itself stores no choice.
  eng::Handle<RequestDataUI> self = &dialog;
  GameObject& yes = kit.button("YesButton", panel, {-160, -160}, {280, UiKit::kButtonHeight}, Colour::Green, "Yes",
                               [self] {
                                 if (self) self->OnClickYes();
                               });
  kit.button("NoButton", panel, {160, -160}, {280, UiKit::kButtonHeight}, Colour::Red, "No", [self] {
    if (self) self->OnClickNo();
  });
  // No back: the question waits for an answer.
  MenuFocus(screen, &yes, {});
  screen.setActive(false);
  return screen;
}

GameObject& BuildDialogHolder(eng::Engine& e, const GameAssets& assets) {
  // Must come before anything is created: otherwise a second call would build a full set of
  // dialogs only for DialogGUIController to destroy it.
  if (DialogGUIController* holder = DialogGUIController::instance.get()) return holder->gameObject();
  UiKit kit(e, assets);
  GameObject& root = e.createObject("DialogGUI");
  auto& canvas = root.addComponent<eng::Canvas>();
  canvas.referenceResolution = {1216, 704};
  canvas.matchWidthOrHeight = 1;
  canvas.sortingOrder = 50;  // above every scene's interface
  // The component's awake registers the holder, and that is what the test at the top finds on
  // later calls.
  auto& holder = root.addComponent<DialogGUIController>();
  holder.CountDownInter = BuildCountDownInter(kit, root);
  holder.RequestDataDialog = BuildRequestDataDialog(kit, root);
  return root;
}

// Builds a new dialog at each call and leaves it active, so it shows at once.
GameObject& OpenRateUI(eng::Engine& e, const GameAssets& assets) {
  UiKit kit(e, assets);
  // Finds the holder or creates it, so the dialog can be opened from any scene without
  // preparation.
  GameObject& parent = BuildDialogHolder(e, assets);
  GameObject& screen = kit.fill("RateUI", parent);
  kit.shade(screen, 0.6f);
  GameObject& panel = kit.panel("Panel", screen, {0, 0}, {760, 460});
  kit.labelBox("Title", panel, {0, 160}, {640, 70}, "Rate Wobbleton!", 50, UiKit::kGold);
  auto& rate = screen.addComponent<RateUI>();
  eng::Handle<RateUI> self = &rate;
  for (int i = 0; i < 5; ++i) {
    // Centres run from -240 to 240 in steps of 120, leaving gaps of 16 between stars 104 wide.
    const float x = (i - 2) * 120.f;
    GameObject& slot = kit.box("Star" + std::to_string(i + 1), panel, {0.5f, 0.5f}, {x, 30}, {104, 104});
    kit.image(slot, "ui/star_off");
    // A copy made in each round, so every handler keeps its own number, 1 to 5.
    const int stars = i + 1;
    slot.addComponent<eng::Button>().onClick.addListener([self, stars] {
      if (self) self->OnClickStar(stars);
    });
    // The lit star covers its slot exactly. It ignores touches so that the slot's button still
    // gets them, which lets the player change the rating.
    GameObject& on = kit.box("On", slot, {0.5f, 0.5f}, {0, 0}, {104, 104});
    kit.image(on, "ui/star_on").raycastTarget = false;
    on.setActive(false);
    // Pushed from left to right, so index i holds the lit picture of star i + 1.
    rate.liStar.push_back(on);
  }
  GameObject& submit = kit.button("SubmitButton", panel, {-150, -150}, {260, UiKit::kButtonHeight}, Colour::Green,
                                  "Submit", [self] {
                                    if (self) self->Submit();
                                  });
  kit.button("CloseButton", panel, {150, -150}, {260, UiKit::kButtonHeight}, Colour::Red, "Close", [self] {
    if (self) self->Close();
  });
  MenuFocus(screen, &submit, [self] {
    if (self) self->Close();
  });
  return screen;
}
