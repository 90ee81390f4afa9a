/*
 * Remembers what entered this side and, in each update, shows or hides the obstacle from both
 * detectors' contacts.
 */
#include "game/level/BlockNearDetector.h"

#include "engine/physics/Collider2D.h"

void BlockNearDetector::onTriggerEnter(eng::Collider2D& collider) {
  other = collider.gameObject();
  active = true;
  if (enemyObstacle) enemyObstacle->setActive(false);
}

void BlockNearDetector::update() {
  if (!enemyObstacle) return;
  const bool partnerTouches = otherTrigger && otherTrigger->HasContact();
  const bool show = !HasContact() && partnerTouches;
  // Switched only on a difference, so a steady state causes no repeated activation.
  if (enemyObstacle->activeSelf() != show) enemyObstacle->setActive(show);
}
