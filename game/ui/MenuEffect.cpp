/*
 * Hides the image, waits a random moment, then shows it and plays the looping state at a random
 * pace.
 */
#include "game/ui/MenuEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/StateAnimator.h"
#include "engine/ui/Image.h"

void MenuEffect::start() {
  if (auto* img = gameObject().getComponent<eng::Image>()) img->setEnabled(false);
  invoke("start", engine().random().range(0.f, 1.f), [this] { Begin(); });
}

void MenuEffect::Begin() {
  if (auto* img = gameObject().getComponent<eng::Image>()) img->setEnabled(true);
  auto* anim = gameObject().getComponent<eng::StateAnimator>();
  if (!anim || !anim->hasState(kState)) return;
  // The animator has no speed of its own: the state's keys are spread out instead.
  speed_ = engine().random().range(0.1f, 0.3f);
  eng::StateAnimator::State& s = anim->addState(kState);
  // Dividing by the speed stretches time: at speed 0.2 a key at 0.5 moves to 2.5 s. The keys are
  // changed in place, so Begin should run once per object.
  for (auto& k : s.position) k.time /= speed_;
  for (auto& k : s.scale) k.time /= speed_;
  for (auto& k : s.alpha) k.time /= speed_;
  anim->play(kState);
}
