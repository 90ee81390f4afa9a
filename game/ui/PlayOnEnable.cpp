/*
 * Restarts the named state on each enable; without a StateAnimator it does nothing.
 */
#include "game/ui/PlayOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/render/StateAnimator.h"

void PlayOnEnable::onEnable() {
  if (auto* anim = gameObject().getComponent<eng::StateAnimator>()) anim->play(state);
}
