/*
 * Builds the level selection screen: a canvas with a background, a title and a grid of level
 * buttons, five to a row. Saved progress is read while the buttons are made, so their look and
 * whether they react stay as they were at that moment. Pressing an open one records its level in
 * GameManager and loads the game scene.
 */
#include "game/ui/LevelListMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/ui/CoverImage.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiKit.h"

using eng::GameObject;
using eng::Vec2;

namespace LevelListMenu {

bool IsPlayable(int level) {
  return StaticStrings::UnlockAllLevels || level < 2 || Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, level)) != 0;
}

// The clamp keeps an odd saved count from naming a picture outside ui/stars_0 to ui/stars_3.
int Stars(int level) { return std::clamp(Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsStars, level)), 0, 3); }

namespace {

constexpr int kColumns = 5;
constexpr float kCell = 124, kGap = 22;

void levelButton(UiKit& kit, GameObject& grid, int level) {
  const int i = level - 1;
  const float pitch = kCell + kGap;
  // Offsets from the grid's centre, with row 0 on top. Level 7 has i = 6, so column 1 and row 1,
  // and with a pitch of 146 it sits at (-146, 73).
  const Vec2 pos{(i % kColumns - (kColumns - 1) / 2.f) * pitch, (1.5f - static_cast<float>(i / kColumns)) * pitch};
  const bool open = IsPlayable(level);
  GameObject& o = kit.box("Level" + std::to_string(level), grid, {0.5f, 0.5f}, pos, {kCell, kCell});
  kit.image(o, open ? "ui/level_button" : "ui/level_button_locked");
  auto& button = o.addComponent<eng::Button>();
  button.interactable = open;
  button.disabledColor = eng::Color::white();  // the locked picture says it already
  if (!open) {
    GameObject& lock = kit.box("Lock", o, {0.5f, 0.5f}, {0, 6}, {52, 62});
    kit.image(lock, "ui/lock").raycastTarget = false;
    // A locked button ends here, without number, stars or click listener.
    return;
  }
  kit.labelBox("Number", o, {0, 14}, {kCell, 64}, std::to_string(level), 52, eng::Color::white());
  GameObject& stars = kit.box("Stars", o, {0.5f, 0.5f}, {0, -32}, {100, 32});
  kit.image(stars, "ui/stars_" + std::to_string(Stars(level))).raycastTarget = false;
  eng::Engine& e = kit.engine();
  // Captures the engine and not the kit, since a click can come long after Build has returned.
  button.onClick.addListener([&e, level] {
    GameManager::Instance().CurrentLevel = level;
    e.loadScene("GameScene");
  });
}

}  // namespace

GameObject& Build(UiKit& kit) {
  GameObject& root = kit.engine().createObject("MenuCanvas");
  auto& canvas = root.addComponent<eng::Canvas>();
  canvas.matchWidthOrHeight = 1;
  GameObject& back = kit.fill("Background", root);
  back.addComponent<eng::Image>(kit.assets().sprite("worldpage1"));
  back.addComponent<CoverImage>();

  GameObject& safe = kit.fill("SafeArea", root);
  safe.addComponent<ScreenFit>();
  GameObject& title = kit.box("Title", safe, {0.5f, 1}, {0, -14}, {1000, 96});
  kit.label(title, "Wobbleton Adventure", 68, UiKit::kGold);

  GameObject& grid = kit.box("Levels", safe, {0.5f, 0.5f}, {0, -52}, {5 * kCell + 4 * kGap, 4 * kCell + 3 * kGap});
  for (int level = 1; level <= kLevels; ++level) levelButton(kit, grid, level);
  // Keys and pads start on the furthest level open, the one to play next.
  auto& scope = root.addComponent<eng::FocusScope>();
  // Must follow the loop that makes the buttons, since it finds them by name. The search goes down
  // from the last level and stops at the first open one; level 1 is always open, so it is the
  // fallback with no progress saved.
  for (int level = kLevels; level >= 1 && !scope.firstSelected; --level)
    if (IsPlayable(level))
      if (GameObject* o = grid.find("Level" + std::to_string(level))) scope.firstSelected = o->getComponent<eng::Button>();
  return root;
}

}  // namespace LevelListMenu
