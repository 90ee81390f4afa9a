#include "game/enemies/EnemySpiderWeb.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/player/BulletController.h"

void EnemySpiderWeb::onTriggerEnter(eng::Collider2D& other) {
  if (!other.gameObject().compareTag("Bullet")) return;
  auto* bullet = other.gameObject().getComponent<BulletController>();
  if (!bullet || !bullet->isActive) return;
  bullet->Disable();
  engine().destroy(gameObject());
}

void EnemySpiderWeb::onDestroy() {
  // The spider going away (or the level) takes its web with it: no life to take then.
  if (!mainSpider || !mainSpider->activeInHierarchy()) return;
  if (auto* base = mainSpider->getComponent<EnemyControllerBase>()) base->DecreaseLife();
}
