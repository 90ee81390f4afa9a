/*
 * Measures the frame rate and shows it on a text label. FPSScript gathers one rate per frame and,
 * when its countdown in game time runs out, writes their mean to the label and starts a new
 * window. BuildFpsCounter sets up the canvas, the label and both behaviours. FpsToggle sits on the
 * root and switches only the label below it, so hiding the label leaves the toggle's own object
 * active.
 */
#include "game/core/FPSScript.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void FPSScript::start() {
  text = gameObject().getComponent<eng::Text>();
  if (!text) {
    eng::log("UtilityFramesPerSecond needs a GUIText component!");
    // update() writes through text without a check, so the script must not run without a label.
    setEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void FPSScript::update() {
  const eng::Time& t = time();
  timeleft -= t.deltaTime;
  if (t.unscaledDeltaTime > 0) accum += t.timeScale / t.unscaledDeltaTime;
  ++frames;
  if (timeleft > 0 || t.timeScale <= 0) return;
  // This is the mean of the per-frame rates, not frames over elapsed time: frames of 10 ms and 40
  // ms at normal speed give (100 + 25) / 2 = 62.50.
  const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0;
  char label[32];
  std::snprintf(label, sizeof label, "%.2f FPS", static_cast<double>(fps));
  text->text = label;
  // The colour follows the figure as shown, so "30.00" is never yellow.
  text->setColor(std::round(fps * 100) / 100 < 30 ? kSlow : kFast);
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

void FpsToggle::update() {
  if (!engine().input().keyDown(eng::Key::F3)) return;
  if (eng::GameObject* l = label.get()) l->setActive(!l->activeSelf());
}

eng::GameObject& BuildFpsCounter(eng::Engine& e, bool visible) {
  eng::GameObject& root = e.createObject("FPSCounter");
  root.setDontDestroyOnLoad(true);
  auto& canvas = root.addComponent<eng::Canvas>();
  canvas.referenceResolution = {1216, 704};
  canvas.matchWidthOrHeight = 1;
  canvas.sortingOrder = 1100;
  eng::GameObject& label = e.createObject("FPS", &root);
  auto& rt = label.addComponent<eng::RectTransform>();
  // Anchors and pivot share the top-right corner, so the negative offset moves the label inwards.
  rt.setAnchors({1, 1}, {1, 1});
  rt.pivot = {1, 1};
  rt.anchoredPosition = {-12, -8};
  rt.sizeDelta = {220, 36};
  auto& text = label.addComponent<eng::Text>(std::string("-- FPS"));
  text.fontSize = 24;
  text.alignment = eng::Text::Align::MiddleRight;
  text.effect = eng::Text::Effect::Outline;
  text.raycastTarget = false;
  label.addComponent<FPSScript>();
  root.addComponent<FpsToggle>().label = label;
  label.setActive(visible);
  return root;
}
