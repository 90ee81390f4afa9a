/*
 * Creates a persistent canvas with a text strip and, each frame, matches the strip's visibility to
 * whether the settings store reports that it is saving.
 */
#include "game/ui/StoreWarning.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/ui/UiKit.h"

StoreWarning& StoreWarning::Build(eng::Engine& engine, const GameAssets& assets) {
  UiKit kit(engine, assets);
  eng::GameObject& root = engine.createObject("StoreWarning");
  root.setDontDestroyOnLoad(true);
  auto& canvas = root.addComponent<eng::Canvas>();
  canvas.matchWidthOrHeight = 1;
  canvas.sortingOrder = 1000;  // over every screen, the loading screen included
  eng::GameObject& strip = kit.box("NotSaving", root, {0.5f, 1}, {0, -140}, {640, 66});
  kit.shade(strip, 0.75f);
  kit.labelBox("Text", strip, {0, 0}, {620, 62}, StaticStrings::progressNotSavedText, 22, UiKit::kGold);
  // The component sits on the root, not on the strip it hides, so that it keeps updating and can
  // show the strip again.
  auto& warning = root.addComponent<StoreWarning>();
  warning.strip = strip;
  // Sets the right state at once, without waiting for the first update.
  strip.setActive(!Prefs::Store().saving());
  return warning;
}

void StoreWarning::update() {
  if (!strip) return;
  const bool show = !Prefs::Store().saving();
  if (strip->activeSelf() != show) strip->setActive(show);
}
