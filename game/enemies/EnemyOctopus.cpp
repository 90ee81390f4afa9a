/*
 * Alternates jumps at the player with damped sinking. The first active update only wakes the body;
 * later ones read its vertical velocity, slow a fall and decide whether to jump. The current
 * sprite doubles as state: while it is still the jump look, the start of the fall has not been
 * recorded.
 */
#include "game/enemies/EnemyOctopus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"
#include "game/player/PlayerController.h"

void EnemyOctopus::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  player = GameManager::Instance().player;
}

void EnemyOctopus::begin() {
  started = true;
  if (rigid) rigid->setBodyType(eng::BodyType::Dynamic);
}

float EnemyOctopus::getY() const { return gameObject().position().y; }
const eng::Sprite* EnemyOctopus::getCurrentTileIndex() const { return render ? render->sprite : nullptr; }
void EnemyOctopus::setCurrentTileIndex(int index) {
  if (render) render->sprite = index == 0 ? spr1 : spr2;
}
bool EnemyOctopus::isFlippedHorizontal() const {
  const PlayerController* p = EnemyWorld::playerController();
  return p && p->isFlipped();
}

void EnemyOctopus::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript || baseScript->lifes < 1 || !baseScript->started) return;
  if (!player) player = GameManager::Instance().player;
  if (!started) {
    begin();
    return;
  }
  if (!rigid || !player) return;
  const float y = getY();
  eng::Vec2 v = rigid->velocity();
  if (v.y < 0) {
    if (getCurrentTileIndex() == spr2) {
      // Taken once per jump, on the first falling frame. From posFall 4, canJump returns once y is
      // below 2.4375.
      posFall = y;
      setCurrentTileIndex(0);
    }
    // Barely drifts sideways; the fall slows by a tenth every frame.
    rigid->setVelocity({isFlippedHorizontal() ? 0.000001f : -0.000001f, 0.9f * v.y});
    if (posFall - y > kSinkBeforeJump) canJump = true;
  }
  const PlayerController* pc = EnemyWorld::playerController();
  const bool leftBonus = pc && pc->exitedBonus;
  const float size = EnemyWorld::orthographicSize(engine());
  const eng::Vec3 p = player->position();
  // With a half-height of 8, it jumps when below the player and under y 6 if canJump is set, or
  // below y −6 even if it is not.
  const bool jump = ((y < p.y && y < 0.75f * size && canJump) || y < -0.75f * size) && !leftBonus;
  if (!jump) return;
  const float x = gameObject().position().x;
  const float d = std::min(std::fabs(p.x - x), kFullSideDistance);
  // Sideways speed grows with distance: 3.90625 units gives 5.5, and from 7.8125 units on it stays
  // at 11.
  const float speed = d * kMaxSideSpeed / kFullSideDistance;
  rigid->setVelocity({x < p.x ? speed : -speed, kJumpSpeed});
  setCurrentTileIndex(1);
  canJump = false;
}
