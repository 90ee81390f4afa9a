/*
 * Turns the rotor by rotateAngle each unpaused frame, using its own object when no rotor is set.
 */
#include "game/enemies/EnemySaw.h"

#include "engine/core/Engine.h"
#include "game/enemies/EnemyWorld.h"

void EnemySaw::awake() {
  if (!rotor) rotor = gameObject();
}

void EnemySaw::update() {
  if (EnemyWorld::gamePaused(engine()) || !rotor) return;
  rotor->setLocalRotation(eng::Quat::fromEulerZ(rotor->localRotation().eulerZ() + rotateAngle));
}
