/*
 * Builds the store's object tree and wires it to a StoreGUIController placed on the root.
 * BuildStorePanel lays out the shade, background, panel, balance and cards, and passes the
 * controller handles to the parts it fills with text later. Each card's button calls back into the
 * controller, while toasts come from a template that the controller instantiates when it has
 * something to report.
 */
#include "game/ui/StoreLayout.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameAssets.h"
#include "game/ui/CoverImage.h"
#include "game/ui/FitText.h"
#include "game/ui/StoreGUIController.h"
#include "game/ui/ToastController.h"
#include "game/ui/UiKit.h"

using eng::GameObject;
using Colour = UiKit::ButtonColour;

namespace {

// The card's label widths and the column spacing are derived from this size, but the row positions
// in BuildStorePanel are fixed numbers and must be adjusted by hand if the height changes.
constexpr eng::Vec2 kCard{250, 196};

eng::Template toastTemplate(UiKit& kit) {
  // Toasts are made long after this function returns, when the caller's kit may be gone. The
  // builder therefore keeps pointers to the engine and the assets, which must outlive the
  // template, and makes its own kit.
  eng::Engine* e = &kit.engine();
  const GameAssets* a = &kit.assets();
  return {"Toast", [e, a](GameObject& o) {
            UiKit k(*e, *a);
            auto& rt = o.addComponent<eng::RectTransform>();
            rt.setAnchors({0.5f, 0}, {0.5f, 0});
            rt.pivot = {0.5f, 0};
            // Rests 40 units above the parent's bottom edge; ToastController takes this as the
            // start of its rise.
            rt.anchoredPosition = {0, 40};
            rt.sizeDelta = {540, 84};
            k.image(o, "ui/panel_dark").raycastTarget = false;
            // Together with the image's own setting, this lets presses through to the buttons
            // under a toast.
            o.addComponent<eng::CanvasGroup>().blocksRaycasts = false;
            auto& toast = o.addComponent<ToastController>();
            toast.text = k.labelBox("Text", o, {0, 0}, {500, 70}, "", 36, UiKit::kGold);
          }};
}

// One item's card: pressing it buys. Its "Title" and "Price" labels are the store's to fill.
GameObject& card(UiKit& kit, GameObject& panel, const char* name, eng::Vec2 pos, const char* icon, Colour colour,
                 std::function<void()> buy) {
  GameObject& c = kit.button(name, panel, pos, kCard, colour, "", std::move(buy));
  GameObject& picture = kit.box("Icon", c, {0.5f, 0.5f}, {0, 36}, {76, 76});
  kit.image(picture, icon).raycastTarget = false;
  // SetRowTexts finds these labels by the names "Title" and "Price", so renaming either one leaves
  // it blank without any error.
  kit.labelBox("Title", c, {0, -22}, {kCard.x - 16, 40}, "", 28, eng::Color::white()).addComponent<FitText>();
  GameObject& price = kit.box("PriceBadge", c, {0.5f, 0.5f}, {0, -66}, {kCard.x - 24, 44});
  kit.image(price, "ui/panel_dark").raycastTarget = false;
  kit.labelBox("Price", c, {0, -66}, {kCard.x - 32, 40}, "", 24, UiKit::kGold).addComponent<FitText>();
  return c;
}

}  // namespace

GameObject& BuildStorePanel(UiKit& kit, GameObject& parent, std::function<void()> onClose) {
  GameObject& store = kit.fill("StoreGUI", parent);
  kit.shade(store, 0.6f);
  GameObject& back = kit.fill("Background", store);
  // The image gets no sprite here; the controller's awake sets it from GameManager when one is
  // available.
  back.addComponent<eng::Image>().setColor(eng::Color::white().withAlpha(0.35f));
  back.getComponent<eng::Image>()->raycastTarget = false;
  back.addComponent<CoverImage>();
  GameObject& panel = kit.panel("Panel", store, {0, 0}, {860, 600});

  // The controller's awake reads the background, the balance label and the five rows, so these
  // handles have to be filled in by the time it runs.
  auto& s = store.addComponent<StoreGUIController>();
  s.background = back;
  s.toastPrefab = toastTemplate(kit);
  s.toastParent = store;
  GameObject& coin = kit.box("CoinIcon", panel, {0.5f, 0.5f}, {-150, 240}, {56, 56});
  kit.image(coin, "ui/hud_coin").raycastTarget = false;
  GameObject& balance = kit.labelBox("StoreCoinsText", panel, {40, 240}, {320, 70}, "", 46, UiKit::kGold);
  balance.getComponent<eng::Text>()->alignment = eng::Text::Align::MiddleLeft;
  s.Coins = balance;
  kit.button("CloseButton", panel, {386, 256}, {84, 84}, Colour::Red, "X", std::move(onClose));

  // The buttons hold a handle, so a press after the controller is gone does nothing. Taking a
  // member function pointer lets one helper serve all five cards.
  eng::Handle<StoreGUIController> self = &s;
  const auto call = [self](void (StoreGUIController::*fn)()) {
    return [self, fn] {
      if (self) (self.get()->*fn)();
    };
  };
  // Columns are 250 + 18 = 268 apart, leaving gaps of 18. The top row sits at -268, 0 and 268, the
  // two lower cards at -134 and 134, centred under the gaps. Rows are 212 apart for cards 196
  // high, which leaves 16 between them.
  const float dx = kCard.x + 18, top = 92, bottom = -120;
  s.Strawberry = card(kit, panel, "Strawberry", {-dx, top}, "ui/store_strawberry", Colour::Blue,
                      call(&StoreGUIController::BuyStrawberry));
  s.Lollipop = card(kit, panel, "Lollipop", {0, top}, "ui/store_lollipop", Colour::Blue,
                    call(&StoreGUIController::BuyLollipop));
  s.Shield = card(kit, panel, "Shield", {dx, top}, "ui/store_shield", Colour::Blue, call(&StoreGUIController::BuyShield));
  s.ShowHiddenBlocks = card(kit, panel, "ShowHiddenBlocks", {-dx / 2, bottom}, "ui/store_eye", Colour::Blue,
                            call(&StoreGUIController::BuyHiddenBlocks));
  s.WatchVideoCoins = card(kit, panel, "WatchVideoCoins", {dx / 2, bottom}, "ui/store_video", Colour::Green,
                           call(&StoreGUIController::BuyWatchCoinVideo));
  store.setActive(false);
  return store;
}
