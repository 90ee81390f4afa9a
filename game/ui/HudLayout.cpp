#include "game/ui/HudLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/StaticStrings.h"
#include "game/player/OnScreenControls.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiKit.h"


using eng::GameObject;
using eng::Vec2;

namespace {

constexpr float kTop = -12;        // gap between the safe area's top and the HUD row
constexpr float kRowHeight = 84;   // two lines of HUD text
constexpr float kHudFont = 32;
constexpr float kIcon = 52;
constexpr float kSlot = 184;       // room each of the four HUD groups needs
constexpr float kPauseRoom = 150;  // the row stops short of the pause button

// One of four equal slots of the HUD row, left-aligned in it: the groups
// sit side by side on a 4:3 screen and spread out on a wide one.
GameObject& slot(UiKit& kit, GameObject& row, const std::string& name, int index) {
  GameObject& o = kit.box(name, row, {index / 4.f, 0.5f}, {0, 0}, {kSlot, kRowHeight});
  o.getComponent<eng::RectTransform>()->pivot = {0, 0.5f};
  return o;
}

// An icon and a two-line label side by side in a slot of the row.
GameObject& iconLabel(UiKit& kit, GameObject& row, const std::string& name, int index, const char* icon,
                      const std::string& text) {
  GameObject& group = slot(kit, row, name + "Group", index);
  GameObject& pic = kit.box(name + "Icon", group, {0, 0.5f}, {0, 0}, {kIcon, kIcon});
  kit.image(pic, icon).raycastTarget = false;
  GameObject& label = kit.box(name, group, {0, 0.5f}, {kIcon + 10, 0}, {kSlot - kIcon - 10, kRowHeight});
  kit.label(label, text, kHudFont).alignment = eng::Text::Align::MiddleLeft;
  return label;
}

}  // namespace

void BuildHud(UiKit& kit, GameObject& guis, GameMenusController& m) {
  GameObject& main = kit.fill("MainGUI", guis);
  m.MainGUI = main;

  GameObject& controls = kit.fill("ControlsGUI", main);
  m.ControlsGUI = controls;
  BuildOnScreenControls(controls, kit.assets());

  // The HUD row keeps clear of notches: it lives in the safe area.
  GameObject& safe = kit.fill("HudSafeArea", main);
  safe.addComponent<ScreenFit>();

  GameObject& row = kit.fill("HudRow", safe);
  auto& rowRect = *row.getComponent<eng::RectTransform>();
  rowRect.setAnchors({0, 1}, {1, 1});
  rowRect.pivot = {0.5f, 1};
  rowRect.setOffsetMin({24, kTop - kRowHeight});
  rowRect.setOffsetMax({-kPauseRoom, kTop});

  GameObject& score = slot(kit, row, "ScoreText", 0);
  kit.label(score, std::string(StaticStrings::scoreText) + "\n0", kHudFont).alignment = eng::Text::Align::MiddleLeft;
  m.ScoreText = score;
  m.CoinsText = iconLabel(kit, row, "CoinsText", 1, "ui/hud_coin", std::string(StaticStrings::coinsText) + "\n0");
  m.TimeText = iconLabel(kit, row, "TimeText", 2, "ui/hud_clock",
                         std::string(StaticStrings::timeText) + "\n" + std::to_string(StaticStrings::TimeForLevel));

  // Bullets: the count while some remain, else the price of a new one.
  GameObject& bullets = slot(kit, row, "Bullets", 3);
  GameObject& count = kit.fill("BulletCount", bullets);
  GameObject& bulletIcon = kit.box("Icon", count, {0, 0.5f}, {0, 0}, {kIcon, kIcon});
  kit.image(bulletIcon, "ui/hud_bullet").raycastTarget = false;
  GameObject& bulletText = kit.box("TextBullet", count, {0, 0.5f}, {kIcon + 8, 0}, {100, kRowHeight});
  kit.label(bulletText, "1", 44).alignment = eng::Text::Align::MiddleLeft;
  m.BulletCount = count;
  m.TextBullet = bulletText;

  GameObject& price = kit.fill("BulletCoin", bullets);
  GameObject& emptyIcon = kit.box("Icon", price, {0, 0.5f}, {0, 0}, {kIcon, kIcon});
  kit.image(emptyIcon, "ui/hud_bullet").setColor(eng::Color::white().withAlpha(0.45f));
  GameObject& badge = kit.box("Badge", price, {0, 0.5f}, {kIcon + 6, 0}, {98, 50});
  kit.image(badge, "ui/panel_dark").borderScale = 0.5f;
  GameObject& coin = kit.box("Coin", badge, {0, 0.5f}, {8, 0}, {30, 30});
  kit.image(coin, "ui/hud_coin").raycastTarget = false;
  GameObject& priceText = kit.box("Price", badge, {1, 0.5f}, {-10, 0}, {56, 46});
  kit.label(priceText, "10", 30, UiKit::kGold).alignment = eng::Text::Align::MiddleRight;
  price.setActive(false);
  m.BulletCoin = price;
  m.liHideMainGUI.push_back({bullets});

  // Pause: a wide hit area round the round icon.
  GameObject& pause = kit.box("PauseButton", safe, {1, 1}, {-20, -6}, {UiKit::kButtonHeight, UiKit::kButtonHeight});
  pause.addComponent<eng::Image>().setColor(eng::Color::clear());
  GameObject& pauseIcon = kit.box("Icon", pause, {0.5f, 0.5f}, {0, 0}, {96, 96});
  eng::Image& icon = kit.image(pauseIcon, "ui/pause");
  icon.raycastTarget = false;
  auto& button = pause.addComponent<eng::Button>();
  button.targetGraphic = &icon;
  button.onClick.addListener([&m] { m.PauseGame(); });
}
