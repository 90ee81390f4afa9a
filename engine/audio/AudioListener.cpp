/*
 * Forwards the global volume to the current engine's Audio system; a value set without an engine
 * is not remembered.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

namespace eng {

void AudioListener::setVolume(float volume) {
  if (Engine* e = Engine::current()) e->system<Audio>().setListenerVolume(volume);
}

float AudioListener::volume() {
  Engine* e = Engine::current();
  return e ? e->system<Audio>().listenerVolume() : 1.f;
}

}  // namespace eng
