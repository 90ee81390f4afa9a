/*
 * Renews the keep-awake request on every update from the time scale, and withdraws it when the
 * behaviour is disabled.
 */
#include "game/core/KeepScreenAwake.h"

#include "engine/core/Engine.h"
#include "engine/core/KeepAwake.h"

void KeepScreenAwake::update() { engine().system<eng::KeepAwake>().setRequested(time().timeScale > 0); }

void KeepScreenAwake::onDisable() {
  if (auto* k = engine().findSystem<eng::KeepAwake>()) k->setRequested(false);
}
