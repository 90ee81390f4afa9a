/*
 * Builds the menu canvas and hands its pieces to StartGame through the members it sets on `m`.
 * BuildMainMenu makes the background, then the title menu, the level select, the reward, store and
 * notice panels and the loading screen. World pages and level buttons are only described here, as
 * templates whose functions run later with a kit of their own. Presses reach StartGame through
 * handles that are tested first, because a listener can outlive its target.
 */
#include "game/ui/MenuLayout.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/ui/CoverImage.h"
#include "game/ui/DialogGUIController.h"
#include "game/ui/DialogLayouts.h"
#include "game/ui/RewardPopupLayout.h"
#include "game/ui/StoreLayout.h"
#include "game/ui/DailyRewardLayout.h"
#include "game/ui/LevelButton.h"
#include "engine/render/StateAnimator.h"
#include "game/ui/LevelSelectWorldView.h"
#include "game/ui/MenuEffect.h"
#include "engine/ui/FocusScope.h"
#include "game/ui/MenuFocus.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/StartGame.h"
#include "game/ui/UiKit.h"
#include "game/ui/WorldSwipe.h"

using eng::GameObject;
using eng::Vec2;
using Colour = UiKit::ButtonColour;

namespace {

// The world pages are drawn 1.3 times their layout size: the grid's 85-unit
// pitch makes thumb-sized buttons and a page still fits a 4:3 screen.
constexpr float kPageScale = 1.3f;
constexpr float kLevelButton = 72;

// Adds the action to the object's button, making the button if there is none. It adds a listener
// rather than replacing one, so binding an object twice gives it two actions.
eng::Button& bind(GameObject& o, std::function<void()> fn) {
  auto* b = o.getComponent<eng::Button>();
  if (!b) b = &o.addComponent<eng::Button>();
  b->onClick.addListener(std::move(fn));
  return *b;
}

// The coin count: an icon and the bare number.
GameObject& coinCounter(UiKit& kit, GameObject& parent, Vec2 anchor, Vec2 pos) {
  GameObject& box = kit.panel("CoinCounter", parent, {0, 0}, {230, 76}, true);
  auto* rt = box.getComponent<eng::RectTransform>();
  // Anchor and pivot are the same corner, so `pos` is the gap between that corner of the parent
  // and the same corner of the box.
  rt->setAnchors(anchor, anchor);
  rt->pivot = anchor;
  rt->anchoredPosition = pos;
  GameObject& icon = kit.box("CoinIcon", box, {0, 0.5f}, {14, 0}, {48, 48});
  kit.image(icon, "ui/hud_coin").raycastTarget = false;
  return box;
}

// Templates run later, when the menu starts: they keep the engine and the
// assets, not the builder's kit.
eng::Template levelButtonTemplate(UiKit& kit) {
  // The template keeps these two pointers, so the engine and the assets must outlive it.
  eng::Engine* e = &kit.engine();
  const GameAssets* assets = &kit.assets();
  return {"LevelButton", [e, assets](GameObject& o) {
            // This kit lives only while the template function runs; listeners added below must not
            // capture `k`.
            UiKit kk(*e, *assets);
            UiKit* k = &kk;
            const GameAssets& a = *assets;
            auto& rt = o.addComponent<eng::RectTransform>();
            rt.sizeDelta = {kLevelButton, kLevelButton};
            k->image(o, "ui/level_button");
            auto& button = o.addComponent<eng::Button>();
            // White leaves the picture untinted while the button is disabled, so a locked level is
            // told by its own sprite and not by a grey wash.
            button.disabledColor = eng::Color::white();
            auto& lb = o.addComponent<LevelButton>();
            lb.textObject = k->labelBox("Text", o, {0, 5}, {kLevelButton, 44}, "", 34, eng::Color::white());
            GameObject& castle = k->box("Castle", o, {0.5f, 0.5f}, {0, 5}, {50, 50});
            k->image(castle, "ui/castle").raycastTarget = false;
            castle.setActive(false);
            lb.castleImage = castle;
            GameObject& stars = k->box("Stars", o, {0.5f, 0.5f}, {0, -25}, {60, 20});
            k->image(stars, "ui/stars_3").raycastTarget = false;
            lb.stars = stars;
            lb.lockedSprite = a.sprite("ui/level_button_locked");
            // Stored in order, so index 0 holds the one-star picture and index 2 the three-star
            // one.
            for (int n = 1; n <= 3; ++n) lb.starsSprites.push_back(a.sprite("ui/stars_" + std::to_string(n)));
            // The lock shows through the locked picture; a lock icon sits on it.
            GameObject& lock = k->box("Lock", o, {0.5f, 0.5f}, {0, 3}, {30, 36});
            k->image(lock, "ui/lock").raycastTarget = false;
            eng::Handle<GameObject> lockHandle = lock;
            // The listener holds a handle rather than the reference, so a press after the
            // component is gone does nothing.
            eng::Handle<LevelButton> self = &lb;
            button.onClick.addListener([self] {
              if (self) self->LoadLevel();
            });
            // Shown only for a locked level, once the button knows its level.
            lock.setActive(false);
            lb.lockIcon = lockHandle;
          }};
}

eng::Template worldPageTemplate(UiKit& kit) {
  eng::Engine* e = &kit.engine();
  const GameAssets* assets = &kit.assets();
  // Captured by value below, so each page carries its own copy of the button template and does not
  // depend on this local.
  const eng::Template button = levelButtonTemplate(kit);
  return {"WorldPage", [e, assets, button](GameObject& o) {
            UiKit kk(*e, *assets);
            UiKit* k = &kk;
            const GameAssets& a = k->assets();
            auto& rt = o.addComponent<eng::RectTransform>();
            // The page is as wide as the page spacing, so neighbours in the strip touch without
            // overlapping.
            rt.sizeDelta = {LevelSelectWorldView::kPageSpacing, 440};
            auto& view = o.addComponent<LevelSelectWorldView>();
            view.buttonPrefab = button;
            // LevelSelectWorldView::Init picks from this list by page index, so the order of the
            // pictures is the order of the worlds.
            for (int w = 1; w <= 4; ++w) view.backgroundSprites.push_back(a.sprite("worldpage" + std::to_string(w)));
            // The world's picture in a wooden frame behind the grid.
            GameObject& frame = k->panel("Frame", o, {0, 0}, {500, 420}, true);
            // The frame and its picture take no raycasts, so they do not catch presses meant for
            // the buttons.
            frame.getComponent<eng::Image>()->raycastTarget = false;
            // Leaves 16 units of frame on each side. The button grid, 4 * 85 + 72 = 412 wide and 3
            // * 85 + 72 = 327 high, fits inside.
            GameObject& picture = k->box("Background", frame, {0.5f, 0.5f}, {0, 0}, {468, 388});
            // The image has no sprite yet; Init sets it once the page knows its index.
            picture.addComponent<eng::Image>().raycastTarget = false;
            picture.addComponent<CoverImage>();
            view.BackgroundObject = picture;
            eng::Handle<LevelSelectWorldView> self = &view;
            GameObject& prev = k->box("PrevButton", o, {0.5f, 0.5f}, {-292, 0}, {64, 64});
            k->image(prev, "ui/arrow_prev");
            bind(prev, [self] {
              if (self) self->PrevWorld();
            });
            GameObject& next = k->box("NextButton", o, {0.5f, 0.5f}, {292, 0}, {64, 64});
            k->image(next, "ui/arrow_next");
            bind(next, [self] {
              if (self) self->NextWorld();
            });
            // Init uses these to hide the previous button on the first page and the next button on
            // the last.
            view.prevButton = prev;
            view.nextButton = next;
          }};
}

void buildTitleMenu(UiKit& kit, GameObject& safe, StartGame& m) {
  GameObject& menu = kit.fill("MenuGUI", safe);
  // Below the coin counter and the sound button, so a 4:3 screen has room for it.
  GameObject& title = kit.box("Title", menu, {0.5f, 1}, {0, -100}, {860, 96});
  kit.label(title, "Wobbleton Adventure", 66, UiKit::kGold);
  // Stars twinkling about the title, each at its own pace.
  const eng::Vec2 sparkles[] = {{-420, 30}, {-300, -40}, {330, 36}, {430, -30}};
  // The count must match the `sparkles` array.
  for (int i = 0; i < 4; ++i) {
    GameObject& s = kit.box("Sparkle" + std::to_string(i + 1), title, {0.5f, 0.5f}, sparkles[i], {34, 34});
    kit.image(s, "ui/star_on").raycastTarget = false;
    auto& twinkle = s.addComponent<eng::StateAnimator>().addState(MenuEffect::kState);
    // The keys span one second and end where they began, so the loop has no jump. MenuEffect
    // stretches them: at speed 0.1 a cycle lasts 10 s, at 0.3 about 3.3 s.
    twinkle.scale = {{0, {0.3f, 0.3f, 1}}, {0.5f, {1, 1, 1}}, {1, {0.3f, 0.3f, 1}}};
    twinkle.alpha = {{0, 0}, {0.5f, 1}, {1, 0}};
    twinkle.loop = true;
    // MenuEffect looks up the state by name and gives up if it is absent, so the state is added
    // above under MenuEffect::kState.
    s.addComponent<MenuEffect>();
  }

  eng::Handle<StartGame> self = &m;
  // Turns a StartGame method without arguments into a button action. The inner function copies the
  // handle and the method pointer, so it stays valid after this builder returns.
  const auto call = [self](void (StartGame::*fn)()) {
    return [self, fn] {
      if (self) (self.get()->*fn)();
    };
  };
  GameObject& play =
      kit.button("PlayButton", menu, {0, 10}, {380, 130}, Colour::Green, "Play", call(&StartGame::ShowLevelSelectGUI));
  MenuFocus(menu, &play, call(&StartGame::Back));
  const struct {
    const char* name;
    Colour colour;
    const char* caption;
    std::function<void()> fn;
  } row[] = {{"StoreButton", Colour::Blue, "Store", call(&StartGame::ShowStoreGUI)},
             {"DailyButton", Colour::Blue, "Daily Gift", call(&StartGame::ShowDailyReward)},
             {"FreeCoinsButton", Colour::Green, "Free Coins", [self] {
                // The method takes an argument, so `call` does not fit; the amount is read at the
                // press, not when the menu is built.
                if (self) self->GetFreeCoinReward(self->freeCoinAmount);
              }},
             {"RateButton", Colour::Blue, "Rate", call(&StartGame::RateButton)}};
  for (int i = 0; i < 4; ++i) {
    // Centres lie at -318, -106, 106 and 318: a pitch of 212 for 200-unit buttons leaves gaps of
    // 12 and centres the row.
    GameObject& b = kit.button(row[i].name, menu, {-318 + 212.f * i, -150}, {200, UiKit::kButtonHeight},
                               row[i].colour, row[i].caption, row[i].fn);
    // Relies on the kit naming the button's label "Caption" and giving it a Text; neither is
    // checked here.
    b.find("Caption")->getComponent<eng::Text>()->fontSize = 30;
  }

  GameObject& coins = coinCounter(kit, menu, {0, 1}, {16, -16});
  GameObject& count = kit.box("CoinText", coins, {0, 0.5f}, {72, 0}, {146, 60});
  kit.label(count, "0", 40, UiKit::kGold).alignment = eng::Text::Align::MiddleLeft;
  m.textCoin = count;

  GameObject& sound = kit.box("SoundButton", menu, {1, 1}, {-16, -16}, {84, 84});
  kit.image(sound, "ui/sound_on");
  bind(sound, call(&StartGame::MuteSounds));
  m.SoundButton = sound;
  // The order matters to whoever indexes the list: sound on first, sound off second.
  m.soundSprites = {kit.assets().sprite("ui/sound_on"), kit.assets().sprite("ui/sound_off")};
  m.MenuGUI = menu;
}

void buildLevelSelect(UiKit& kit, GameObject& root, GameObject& safe, StartGame& m) {
  // Hangs from the root rather than the safe area, so the backdrop covers the whole canvas; the
  // top bar gets its own ScreenFit instead.
  GameObject& screen = kit.fill("LevelSelectGUI", root);
  // Its own backdrop: the title menu stays beneath, out of sight.
  GameObject& backdrop = kit.fill("Backdrop", screen);
  backdrop.addComponent<eng::Image>(kit.assets().sprite("worldpage1"));
  backdrop.addComponent<CoverImage>();
  // Made after the backdrop and before the strip, so it dims the picture but not the level
  // buttons.
  kit.shade(screen, 0.5f);
  GameObject& strip = kit.fill("ButtonsGUI", screen);
  strip.getComponent<eng::RectTransform>()->anchoredPosition = {0, -28};
  // LevelSelectWorldView::Slide reads this scale to work out how far one page is, so the two stay
  // in step if it changes.
  strip.setLocalScale({kPageScale, kPageScale, 1});
  m.ButtonsGUI = strip;
  // Just the template is handed over; the strip holds no page when this function returns.
  m.levelSelectWorldView = worldPageTemplate(kit);
  screen.addComponent<WorldSwipe>();
  eng::Handle<StartGame> menu = &m;
  // No level button exists yet, so there is no first choice to give. The scope is kept in `m` so
  // that one can be set once the pages are there.
  m.levelSelectFocus = &MenuFocus(screen, nullptr, [menu] {
    if (menu) menu->Back();
  });

  GameObject& bar = kit.fill("TopBar", screen);
  bar.addComponent<ScreenFit>();
  eng::Handle<StartGame> self = &m;
  kit.button("BackButton", bar, {0, 0}, {170, 84}, Colour::Red, "Back", [self] {
    if (self) self->ShowMainMenuGUI();
  });
  auto* back = bar.find("BackButton")->getComponent<eng::RectTransform>();
  // The kit placed the button about the centre; anchors and pivot move to the top left corner so
  // that the position becomes a margin from it.
  back->setAnchors({0, 1}, {0, 1});
  back->pivot = {0, 1};
  back->anchoredPosition = {16, -14};
  GameObject& coins = kit.panel("CoinsBox", bar, {0, 0}, {290, 76}, true);
  auto* crt = coins.getComponent<eng::RectTransform>();
  crt->setAnchors({1, 1}, {1, 1});
  crt->pivot = {1, 1};
  crt->anchoredPosition = {-16, -18};
  GameObject& world = kit.box("WorldText", bar, {0.5f, 1}, {0, -18}, {300, 76});
  kit.label(world, "World 1", 48, UiKit::kGold);
  m.textWorld = world;
  GameObject& label = kit.fill("CoinStoreText", coins);
  kit.label(label, std::string(StaticStrings::coinsText) + " 0", 38, UiKit::kGold);
  m.textCoinStore = label;
  (void)safe;
  m.LevelSelectGUI = screen;
}

// Starts hidden and is handed back, so the caller decides which member keeps it.
GameObject& buildLoading(UiKit& kit, GameObject& root) {
  GameObject& screen = kit.fill("LoadingGUI", root);
  screen.addComponent<eng::Image>().setColor(eng::Color::black());
  GameObject& text = kit.box("LoadingText", screen, {1, 0}, {-40, 30}, {520, 100});
  kit.label(text, StaticStrings::loadingText, 64).alignment = eng::Text::Align::MiddleRight;
  screen.setActive(false);
  return screen;
}

}  // namespace

GameObject& BuildMainMenu(UiKit& kit, StartGame& m) {
  GameObject& root = kit.engine().createObject("MenuCanvas");
  auto& canvas = root.addComponent<eng::Canvas>();
  // On this canvas a 4:3 screen at the full 704 height is about 939 units wide; the widest title
  // row, 3 * 212 + 200 = 836, still fits.
  canvas.referenceResolution = {1216, 704};
  canvas.matchWidthOrHeight = 1;
  GameObject& back = kit.fill("Background", root);
  back.addComponent<eng::Image>(kit.assets().sprite("worldpage1"));
  back.addComponent<CoverImage>();

  GameObject& safe = kit.fill("SafeArea", root);
  safe.addComponent<ScreenFit>();
  buildTitleMenu(kit, safe, m);
  buildLevelSelect(kit, root, safe, m);
  BuildDailyReward(kit, root, m);
  // The callbacks below outlive this function, so they hold a handle and not `m` itself.
  eng::Handle<StartGame> self = &m;
  const auto goBack = [self] {
    if (self) self->Back();
  };
  // The panel's own callback hides the store directly, while Escape goes through StartGame::Back
  // by way of `goBack`.
  GameObject& store = BuildStorePanel(kit, root, [self] {
    if (self) self->HideStoreGUI();
  });
  // The path must match the child names BuildStorePanel uses; MenuFocus accepts a null result and
  // then sets no first button.
  MenuFocus(store, store.find("Panel/Strawberry"), goBack);
  m.StoreGUI = store;
  m.ReceiveRewardGUI = BuildRewardPopup(kit, root);
  m.CookiesGUI = BuildCookiesNotice(kit, root);
  // The dialog is not built here: its controller must already exist, otherwise DialogGUI keeps the
  // value it had.
  if (DialogGUIController::instance) m.DialogGUI = &DialogGUIController::instance->gameObject();
  // Built last, so it comes after the other panels among the root's children.
  m.LoadingGUI = buildLoading(kit, root);
  return root;
}
