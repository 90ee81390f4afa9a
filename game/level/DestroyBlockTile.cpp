/*
 * Dresses and launches one fragment, then watches its height. DestroyBlock::Smash calls begin
 * right after creating it; from there the body does the moving, and update only tests for the
 * removal height.
 */
#include "game/level/DestroyBlockTile.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelObjects.h"

void DestroyBlockTile::begin(eng::Vec2 vel, float angVel, const eng::Sprite* spr) {
  if (auto* r = gameObject().getComponentInChildren<eng::SpriteRenderer>()) r->sprite = spr;
  if (auto* body = gameObject().getComponent<eng::Rigidbody2D>()) {
    body->setVelocity(vel);
    body->setAngularVelocity(angVel);
  }
}

void DestroyBlockTile::update() {
  if (gameObject().position().y <= LevelObjects::kFallenOutY) engine().destroy(gameObject());
}
