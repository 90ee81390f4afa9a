/*
 * Takes the mushroom through fixed stages: awake caches the components and starts the rise, the
 * end of that tween calls Activate, and ActivateInvoke gives the body its speed 0.1 s later. The
 * `started` flag is set only in that last stage, which lets update read a standstill as being
 * stuck. Contacts reach TriggerEnter2D from the child's trigger and steer the body by rewriting
 * its velocity.
 */
#include "game/level/MushroomBonus.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"

void MushroomBonus::awake() {
  if (auto* m = LevelObjects::Music()) m->PlayMushroomAppearSound();
  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  coll = gameObject().getComponent<eng::BoxCollider2D>();
  if (child) collider2 = child->getComponent<eng::BoxCollider2D>();
  // The player takes it through the trigger; its solid box must not push them.
  if (GameManager::Instance().player && coll)
    if (auto* body = GameManager::Instance().player->getComponent<eng::BoxCollider2D>())
      engine().system<eng::Physics2D>().ignoreCollision(*coll, *body);
  tweens().moveBy(gameObject(), {0, kRise, 0}, kRiseSeconds).setEase(eng::Ease::Linear).setOnComplete([this] {
    Activate();
  });
}

void MushroomBonus::Activate() {
  // From now on it is drawn in front of the block it came out of.
  for (auto* r : gameObject().getComponentsInChildren<eng::SpriteRenderer>()) {
    r->sortingLayer = 0;
    r->sortingOrder = kWalkingOrder;
  }
  if (rigid) rigid->setBodyType(eng::BodyType::Dynamic);
  if (coll) coll->setEnabled(true);
  if (collider2) collider2->setEnabled(true);
  invoke("ActivateInvoke", 0.1f, [this] { ActivateInvoke(); });
}

void MushroomBonus::ActivateInvoke() {
  // Positive x agrees with goRight starting as true, which TriggerEnter2D relies on when it picks
  // the first turn's sign.
  if (rigid) rigid->setVelocity({velocity, 0});
  started = true;
}

void MushroomBonus::update() {
  if (started && rigid) {
    const eng::Vec2 v = rigid->velocity();
    // This compares the squared speed, so the limit is a speed of 0.00001. Both axes count: a
    // mushroom falling straight down is not stuck.
    if (v.x * v.x + v.y * v.y < 1e-10f) {  // stuck
      engine().destroy(gameObject());
      return;
    }
  }
  if (gameObject().position().y <= LevelObjects::kFallenOutY) engine().destroy(gameObject());
}

void MushroomBonus::TriggerEnter2D(eng::GameObject& other) {
  if (!rigid) return;
  const eng::Vec2 v = rigid->velocity();
  if (other.compareTag("Physics")) {
    // The direction before the flip decides the sign: walking right at 5 becomes -5, while v.y is
    // kept so that a fall goes on unchanged.
    const bool wasRight = goRight;
    goRight = !goRight;
    rigid->setVelocity({wasRight ? -velocity : velocity, v.y});
  } else if (other.compareTag("BlockTrigger") && v.y == 0) {
    // Away from the middle of the bumped block, measured from the mushroom's own middle.
    const float middle = gameObject().position().x + (coll ? coll->offset().x : 0);
    const bool toTheRight = middle > other.position().x;
    rigid->setVelocity({toTheRight ? velocity : -velocity, kKickUp});
  }
}
