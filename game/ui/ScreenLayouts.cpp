#include "game/ui/ScreenLayouts.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/StateAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingCanvas.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/ui/AnimateStartGame.h"
#include "game/ui/CoinBalanceLabel.h"
#include "game/ui/CoverImage.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/PlayOnEnable.h"
#include "game/ui/RateGUIController.h"
#include "game/ui/StoreLayout.h"
#include "game/ui/UiKit.h"

using eng::GameObject;
using eng::Vec2;
using Colour = UiKit::ButtonColour;

namespace {

constexpr float kTitleFont = 60;

// A hidden full-screen layer with a dimmed backdrop.
GameObject& layer(UiKit& kit, GameObject& guis, const char* name, float dim = 0.6f) {
  GameObject& o = kit.fill(name, guis);
  kit.shade(o, dim);
  o.setActive(false);
  return o;
}

GameObject& title(UiKit& kit, GameObject& panel, const char* name, float y, std::string_view text) {
  return kit.labelBox(name, panel, {0, y}, {640, 80}, text, kTitleFont, UiKit::kGold);
}

// Keyboard and gamepad reach the screen's buttons; `first` takes the focus
// when the screen comes up, `back` answers Escape and the pad's east button.
void focusable(GameObject& screen, GameObject* first, std::function<void()> back = {}) {
  auto& scope = screen.addComponent<eng::FocusScope>();
  if (first) scope.firstSelected = first->getComponent<eng::Button>();
  scope.onBack = std::move(back);
}

}  // namespace

void BuildHurryUp(UiKit& kit, GameObject& guis, GameMenusController& m) {
  GameObject& banner = kit.box("HurryUpGUI", guis, {0.5f, 1}, {0, -120}, {640, 100});
  GameObject& text = kit.fill("HurryUpText", banner);
  kit.label(text, StaticStrings::hurryUpText, 68, eng::Color::rgba8(255, 120, 60));
  // A heartbeat while it shows.
  auto& pulse = banner.addComponent<eng::StateAnimator>().addState("pulse");
  pulse.scale = {{0, {1, 1, 1}}, {0.25f, {1.12f, 1.12f, 1}}, {0.5f, {1, 1, 1}}};
  pulse.loop = true;
  banner.addComponent<PlayOnEnable>().state = "pulse";
  m.HurryUpGUI = banner;
  m.HurryUpText = text;
}

AnimateStartGame& BuildGetReady(UiKit& kit, GameObject& guis, GameMenusController& m) {
  GameObject& screen = kit.fill("GetReadyGUI", guis);
  kit.shade(screen, 0.55f);
  screen.addComponent<eng::CanvasGroup>();
  GameObject& card = kit.panel("Card", screen, {0, 0}, {720, 300}, true);
  GameObject& text = kit.labelBox("GetReadyText", card, {0, 4}, {660, 250}, "", 80, UiKit::kGold);
  text.getComponent<eng::Text>()->lineSpacing = 1.1f;

  // The intro, on real time (play is frozen while it runs): the caption
  // card drops in from above the screen with a small bounce, holds, then the
  // whole screen fades out and the level starts.
  auto& drop = card.addComponent<eng::StateAnimator>().addState("start");
  drop.position = {{0, {0, 560, 0}}, {0.42f, {0, -24, 0}}, {0.56f, {0, 10, 0}}, {0.66f, {0, 0, 0}}};
  auto& fade = screen.addComponent<eng::StateAnimator>().addState("start");
  fade.alpha = {{0, 1}, {1.15f, 1}, {1.6f, 0}};

  auto& start = screen.addComponent<AnimateStartGame>();
  start.text = text;
  start.introSeconds = 1.6f;
  m.GetReadyGUI = screen;
  return start;
}

void BuildPauseAndStore(UiKit& kit, GameObject& guis, GameMenusController& m) {
  GameObject& pause = layer(kit, guis, "PauseGUI");
  GameObject& panel = kit.panel("Panel", pause, {0, 0}, {660, 440});
  m.PauseText = title(kit, panel, "PauseText", 140, StaticStrings::pauseText);
  GameObject& resume = kit.button("ResumeButton", panel, {0, 20}, {400, UiKit::kButtonHeight}, Colour::Green,
                                  "Resume", [&m] { m.ResumeGame(); });
  kit.button("StoreButton", panel, {-105, -125}, {190, UiKit::kButtonHeight}, Colour::Blue, "Store",
             [&m] { m.ShowStoreGUI(); });
  kit.button("MenuButton", panel, {105, -125}, {190, UiKit::kButtonHeight}, Colour::Red, "Menu",
             [&m] { m.GoToMenu(); });
  focusable(pause, &resume, [&m] { m.ResumeGame(); });
  m.PauseGUI = pause;

  // The store: closing it goes back to where it was opened from.
  GameObject& store = BuildStorePanel(kit, guis, [&m] { m.CloseStoreGUI(); });
  focusable(store, store.find("Panel/Strawberry"), [&m] { m.CloseStoreGUI(); });
  m.StoreGUI = store;
}

void BuildTimeoutAndGameOver(UiKit& kit, GameObject& guis, GameMenusController& m) {
  struct End {
    const char* name;
    const char* textName;
    std::string_view text;
    const char* icon;
    GameMenusController::Obj* screen;
    GameMenusController::Obj* label;
  };
  const End ends[] = {
      {"TimeoutGUI", "TimeoutText", StaticStrings::timeoutText, "ui/hud_clock", &m.TimeoutGUI, &m.TimeoutText},
      {"GameoverGUI", "GameoverText", StaticStrings::gameOverText, nullptr, &m.GameoverGUI, &m.GameoverText}};
  for (const End& end : ends) {
    GameObject& screen = layer(kit, guis, end.name, 0.7f);
    GameObject& panel = kit.panel("Panel", screen, {0, 0}, {660, 420});
    if (end.icon) {
      GameObject& icon = kit.box("Icon", panel, {0.5f, 0.5f}, {0, 118}, {84, 84});
      kit.image(icon, end.icon).raycastTarget = false;
    }
    *end.label = title(kit, panel, end.textName, end.icon ? 30 : 70, end.text);
    GameObject& restart = kit.button("RestartButton", panel, {-145, -115}, {260, UiKit::kButtonHeight},
                                     Colour::Green, "Restart", [&m] { m.RestartLevel(); });
    kit.button("MenuButton", panel, {145, -115}, {260, UiKit::kButtonHeight}, Colour::Red, "Menu",
               [&m] { m.GoToMenu(); });
    focusable(screen, &restart);
    *end.screen = screen;
  }
}

void BuildLevelFinish(UiKit& kit, GameObject& guis, GameMenusController& m) {
  GameObject& screen = layer(kit, guis, "LevelFinishGUI", 0.65f);
  GameObject& panel = kit.panel("Panel", screen, {0, 0}, {740, 620});
  m.LevelCompleteText = title(kit, panel, "LevelCompleteText", 238, StaticStrings::levelCompleteText);

  // The first star is the level itself; the count-up lights the other two.
  const struct {
    float x, y, size;
  } stars[] = {{-150, 118, 112}, {0, 142, 136}, {150, 118, 112}};
  m.LevelFinishStars.clear();
  for (int i = 0; i < 3; ++i) {
    GameObject& star = kit.box("Star" + std::to_string(i), panel, {0.5f, 0.5f}, {stars[i].x, stars[i].y},
                               {stars[i].size, stars[i].size});
    kit.image(star, i == 0 ? "ui/star_on" : "ui/star_off").raycastTarget = false;
    m.LevelFinishStars.push_back(star);
  }
  m.StarEnabledSprite = kit.assets().sprite("ui/star_on");

  GameObject& score = kit.labelBox("ScoreLevelFinishText", panel, {0, 10}, {640, 80},
                                   StaticStrings::scoreLevelCompleteText, 60, UiKit::kInk, false);
  m.ScoreLevelFinishText = score;
  GameObject& best = kit.labelBox("HighscoreText", panel, {0, -62}, {640, 56}, StaticStrings::highscoreText, 38,
                                  UiKit::kGold);
  m.HighscoreText = best;

  // Square buttons, direct children of the screen (looked up by name), usable once the count-up ends.
  const struct {
    const char* name;
    float x;
    Colour colour;
    const char* glyph;
    void (GameMenusController::*action)();
    GameMenusController::Obj* field;
  } buttons[] = {
      {"RestartButton", -150, Colour::Blue, "\u21BB", &GameMenusController::RestartLevel,
       &m.levelCompleteRestartButton},
      {"MenuButton", 0, Colour::Red, "\u2630", &GameMenusController::GoToMenu, &m.levelCompleteMenuButton},
      {"NextLevelButton", 150, Colour::Green, "\u25B6", &GameMenusController::LoadNextLevel,
       &m.levelCompleteNextLevelButton}};
  for (const auto& b : buttons) {
    const auto action = b.action;
    GameObject& o = kit.button(b.name, screen, {b.x, -205}, {116, UiKit::kButtonHeight + 10}, b.colour, b.glyph,
                               [&m, action] { (m.*action)(); });
    o.getComponent<eng::Button>()->interactable = false;
    if (auto* caption = o.find("Caption")) caption->getComponent<eng::Text>()->fontSize = 60;
    *b.field = o;
  }
  // Next level first; after the last level (no next) the first usable, restart.
  focusable(screen, m.levelCompleteNextLevelButton.get());
  m.LevelFinishGUI = screen;
}

void BuildRateDialog(UiKit& kit, GameObject& guis, GameMenusController& m) {
  GameObject& dialog = layer(kit, guis, "RateGUI", 0.5f);
  GameObject& panel = kit.panel("Panel", dialog, {0, 0}, {760, 440});
  GameObject& stars = kit.box("Stars", panel, {0.5f, 0.5f}, {0, 150}, {200, 64});
  kit.image(stars, "ui/stars_3").raycastTarget = false;
  kit.labelBox("RateText", panel, {0, 45}, {680, 130}, StaticStrings::RateDialogText, 36, UiKit::kInk, false);
  const struct {
    const char* name;
    float x;
    Colour colour;
    std::string_view caption;
  } buttons[] = {{"OkButton", -230, Colour::Green, StaticStrings::RateDialogOkText},
                 {"LaterButton", 0, Colour::Blue, StaticStrings::RateDialogLaterText},
                 {"NeverButton", 230, Colour::Red, StaticStrings::RateDialogNeverText}};
  auto& rate = dialog.addComponent<RateGUIController>();
  rate.gui = dialog;
  rate.text = panel.find("RateText");
  eng::Handle<RateGUIController> self = &rate;
  void (RateGUIController::*actions[])() = {&RateGUIController::OpenStore, &RateGUIController::LaterShow,
                                           &RateGUIController::NeverShow};
  eng::Handle<GameObject>* fields[] = {&rate.okButton, &rate.laterButton, &rate.neverButton};
  GameObject* first = nullptr;
  for (int i = 0; i < 3; ++i) {
    const auto& b = buttons[i];
    const auto action = actions[i];
    GameObject& o = kit.button(b.name, panel, {b.x, -125}, {210, UiKit::kButtonHeight}, b.colour, b.caption,
                               [self, action] {
                                 if (self) (self.get()->*action)();
                               });
    *fields[i] = o;
    if (!first) first = &o;
  }
  focusable(dialog, first, [self] {
    if (self) self->LaterShow();
  });  // back is "later"
  m.RateGUI = dialog;
}

GameObject& BuildLoading(UiKit& kit, GameObject& guis, GameMenusController& m) {
  GameObject& screen = kit.fill("LoadingGUI", guis);
  screen.addComponent<eng::Image>().setColor(eng::Color::black());
  GameObject& picture = kit.fill("Background", screen);
  picture.addComponent<eng::Image>();
  picture.addComponent<CoverImage>();
  GameObject& text = kit.box("LoadingText", screen, {1, 0}, {-40, 30}, {520, 100});
  kit.label(text, StaticStrings::loadingText, 64).alignment = eng::Text::Align::MiddleRight;

  auto& loading = screen.addComponent<LoadingCanvas>();
  loading.background = picture;
  loading.text = text;
  for (int w = 1; w <= 4; ++w) loading.backgrounds.push_back(kit.assets().sprite("worldpage" + std::to_string(w)));
  m.LoadingGUI = screen;
  return screen;
}
