/*
 * Turns the rotor by a time-scaled step each update once the base script has started.
 */
#include "game/enemies/EnemyChain.h"

#include "engine/core/Engine.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyChain::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  if (!rotor) rotor = gameObject();
  if (!StaticSpeed) {
    // The integer range leaves out its upper end: 0 or 1 here, and 0 to 29 below.
    direction = engine().random().range(0, 2) == 1 ? -1 : 1;
    rotateAngle = 50 + static_cast<float>(engine().random().range(0, 30));
  }
}

void EnemyChain::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript || !baseScript->started || !rotor) return;
  // At 60 degrees a second, a 0.02 s frame takes 1.2 degrees off z, or adds them when direction is
  // -1.
  const float z = rotor->localRotation().eulerZ() - time().deltaTime * rotateAngle * static_cast<float>(direction);
  rotor->setLocalRotation(eng::Quat::fromEulerZ(z));
}
