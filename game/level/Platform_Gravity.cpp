/*
 * Turns the platform's body dynamic shortly after PlayerFeet touches it, and destroys the object
 * once its height reaches the fallen-out limit.
 */
#include "game/level/Platform_Gravity.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/LevelObjects.h"

void Platform_Gravity::onTriggerEnter(eng::Collider2D& other) {
  if (!other.gameObject().compareTag("PlayerFeet")) return;
  invoke("setDynamicBody", kDropDelay, [this] { setDynamicBody(); });
}

void Platform_Gravity::setDynamicBody() {
  // Until this switch the body is kinematic and gravity leaves it alone.
  if (auto* body = gameObject().getComponent<eng::Rigidbody2D>()) body->setBodyType(eng::BodyType::Dynamic);
}

void Platform_Gravity::update() {
  if (gameObject().position().y <= LevelObjects::kFallenOutY) engine().destroy(gameObject());
}
