/*
 * Waits for the player, drops as a dynamic body and turns into static ground on landing. It keeps
 * its own started flag and does not wait for the base script's start.
 */
#include "game/enemies/EnemyFallingBlock.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyFallingBlock::awake() {
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  if (render) {
    // Saves the created look for the landing before the hanging sprite replaces it.
    feltDownSprite = render->sprite;
    render->sprite = fallDownSprite;
  }
}

void EnemyFallingBlock::update() {
  if (EnemyWorld::gamePaused(engine()) || started) return;
  const eng::GameObject* p = EnemyWorld::player();
  if (!p || std::fabs(gameObject().position().x - p->position().x) > activateOnDistance) return;
  started = true;
  if (rigid) {
    rigid->setBodyType(eng::BodyType::Dynamic);
    rigid->addImpulse({0, kDropImpulse});
  }
  if (baseScript) baseScript->animationSpeed = 0.1f;
}

void EnemyFallingBlock::onCollisionEnter(const eng::Collision2D& collision) {
  // Contact with anything not tagged "Physics" does not count as landing.
  if (!collision.gameObject || !collision.gameObject->compareTag("Physics")) return;
  if (GameMusicManager* m = EnemyWorld::music()) m->PlayFallingBlockSound();
  if (render) render->sprite = feltDownSprite;
  if (baseScript) baseScript->StopMovement();
  // Must follow StopMovement, which would make the body kinematic again.
  if (rigid) rigid->setBodyType(eng::BodyType::Static);
  if (trigger) engine().destroy(*trigger);
  gameObject().setTag("Physics");
  gameObject().setLayer(0);
  // With no lives left, the base script ignores further contacts.
  if (baseScript) baseScript->lifes = 0;
}
