/*
 * Finds the controller of the enemy this trigger belongs to once, in awake, and hands it the
 * contacts that arrive afterwards.
 */
#include "game/enemies/EnemyTriggerController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/EnemyControllerBase.h"

void EnemyTriggerController::awake() {
  if (!enemy) enemy = gameObject().parent();
  collider = gameObject().getComponent<eng::BoxCollider2D>();
  if (!enemy) return;
  // The controller may sit on the enemy or an ancestor; while none is found, base_ stays null and
  // contacts are dropped.
  base_ = enemy->getComponentInParent<EnemyControllerBase>();
  if (copyEnemyBox && collider)
    if (const auto* body = enemy->getComponent<eng::BoxCollider2D>()) {
      collider->setSize(body->size());
      collider->setOffset(body->offset());
    }
}

void EnemyTriggerController::onTriggerEnter(eng::Collider2D& other) {
  if (!base_) return;
  base_->TriggerEnter2D(other);
  base_->TriggerStay2D(other);
}

void EnemyTriggerController::onTriggerStay(eng::Collider2D& other) {
  if (base_) base_->TriggerStay2D(other);
}
