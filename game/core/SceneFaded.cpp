/*
 * Covers the screen during start-up and fades the cover away after each scene load. Loading()
 * waits for the configuration and the consent answer before it opens the first scene; the listener
 * added in start() then runs FadeIn() for that scene and later ones. The static calls reach the
 * cover through instance and do nothing without one.
 */
#include "game/core/SceneFaded.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/services/GlobalConfig.h"
#include "game/services/RemoteConfig.h"

void SceneFaded::ShowOverlay() {
  if (!instance) return;
  if (eng::GameObject* ui = instance->loadingUI.get()) ui->setActive(true);
  instance->setAlpha(1);
}

void SceneFaded::HideOverlay() {
  if (!instance) return;
  if (eng::GameObject* ui = instance->loadingUI.get()) ui->setActive(false);
}

void SceneFaded::awake() { instance = this; }

void SceneFaded::onDestroy() {
  if (sceneListener_) engine().removeSceneLoadedListener(sceneListener_);
  // Another overlay may have set instance in its own awake() by now, and must keep it.
  if (instance == this) instance = nullptr;
}

void SceneFaded::setAlpha(float a) {
  // With a backdrop the fade has two halves: at 0.75 the backdrop is opaque and the group at 0.5;
  // at 0.25 the group is at 0 and the backdrop at 0.5.
  if (eng::Graphic* back = backdrop.get()) {
    back->setColor(back->color().withAlpha(std::min(1.f, 2 * a)));
    a = std::max(0.f, 2 * a - 1);
  }
  if (canvasGroup) canvasGroup->alpha = a;
}

void SceneFaded::start() {
  sceneListener_ = engine().addSceneLoadedListener([this](const std::string&) { OnSceneLoaded(); });
  startSequence(Loading());
}

eng::Sequence SceneFaded::Loading() {
  ShowOverlay();
  // No time-out: the remote configuration always ends its load, and the
  // consent dialog comes back at every start until it is answered.
  while (!(RemoteConfig::Loaded() && GlobalConfig::ConsentAnswered())) co_await eng::NextFrame{};
  openedAt = time().realtimeSinceStartup;
  eng::log("start-up: configuration and consent ready after ", openedAt, " s; opening ", firstScene);
  engine().loadSceneAsync(firstScene);
}

void SceneFaded::OnSceneLoaded() {
  // Two running fades would both write the alpha, so a load during a fade starts it over.
  if (fade_) stopSequence(fade_);
  fade_ = startSequence(FadeIn());
}

eng::Sequence SceneFaded::FadeIn() {
  if (eng::GameObject* ui = loadingUI.get()) ui->setActive(true);
  // Real time: a scene that opens paused still fades in.
  float t = 0;
  while (t < kFadeSeconds) {
    setAlpha(fadeCurve ? fadeCurve(t / kFadeSeconds) : 1 - t / kFadeSeconds);
    co_await eng::NextFrame{};
    t += time().unscaledDeltaTime;
  }
  // Full alpha is put back just before hiding, so the cover is opaque when it is next shown.
  setAlpha(1);
  if (eng::GameObject* ui = loadingUI.get()) ui->setActive(false);
  fade_ = 0;
}
