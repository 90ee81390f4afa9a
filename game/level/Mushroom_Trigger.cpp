/*
 * Joins the child's trigger to the parent's MushroomBonus and ties the parent's life to the
 * child's.
 */
#include "game/level/Mushroom_Trigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/MushroomBonus.h"

void Mushroom_Trigger::awake() {
  coll = gameObject().getComponent<eng::BoxCollider2D>();
  if (!coll || !parent) return;
  if (const auto* body = parent->getComponent<eng::BoxCollider2D>()) {
    // A body 0.8 high gives a trigger 0.64 high at the same offset, 0.08 short at top and bottom.
    coll->setSize({body->size().x, body->size().y * kHeightShare});
    coll->setOffset(body->offset());
  }
}

void Mushroom_Trigger::onTriggerEnter(eng::Collider2D& other) {
  if (!parent) return;
  if (auto* m = parent->getComponent<MushroomBonus>()) m->TriggerEnter2D(other.gameObject());
}

void Mushroom_Trigger::onDestroy() {
  // The pending check avoids destroying a parent that is already on its way out.
  if (eng::GameObject* p = parent.get(); p && !p->isPendingDestroy()) engine().destroy(*p);
}
