/*
 * Plays the click source if one is set, otherwise does nothing.
 */
#include "game/audio/SoundsManager.h"

#include "engine/audio/AudioSource.h"

void SoundsManager::PlayButtonClick() {
  if (ButtonClick) ButtonClick->play();
}
