/*
 * With the default of 1, the first update only counts down; the second plays and disables the
 * component.
 */
#include "game/ui/DeferredPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void DeferredPlay::update() {
  if (framesToWait-- > 0) return;
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->play();
  setEnabled(false);
}
