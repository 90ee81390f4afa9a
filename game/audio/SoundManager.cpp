/*
 * A request to play is silently dropped when sound is off or the source or clip is missing.
 */
#include "game/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/services/GlobalConfig.h"

void SoundManager::awake() {
  instance = this;
  if (!audioSource) audioSource = gameObject().getComponent<eng::AudioSource>();
}

void SoundManager::onDestroy() {
  // A later manager may already own the pointer.
  if (instance == this) instance = nullptr;
}

void SoundManager::Play(const Clip& clip) {
  if (!GlobalConfig::SoundOn() || !audioSource || !clip) return;
  audioSource->playOneShot(clip);
}
