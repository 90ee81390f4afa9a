// PlayerController: the player's body meeting an enemy. The player decides
// here, from the enemy's flags, whether it stomps, kicks a shell, stops a
// sliding one, knocks the enemy off with the star, or is hurt.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/player/PlayerController.h"

namespace {

/// An enemy's x for kicking: the middle of its body.
float bodyX(const EnemyControllerBase& e) {
  if (e.coll) {
    const eng::Rect r = e.coll->bounds();
    return r.x + r.w / 2;
  }
  return e.gameObject().position().x;
}

}  // namespace

void PlayerController::OnEnemyContact(eng::GameObject& other) {
  EnemyControllerBase* e = other.getComponentInParent<EnemyControllerBase>();
  if (!e) return;

  if (isProtectedByStar) {
    if (e->isDead()) return;
    if (e->decreaseLifeWhenCollidedWithPlayer) {
      if (e->DestroyImmediatelyAfterDie) e->DisableEnemy();
      else e->DecreaseLife();
    }
    if (e->isKillableWhenPlayerProtectedByStar) {
      if (e->isBoss) e->DecreaseLife();
      else e->DieFlipVertical();
    }
    return;
  }

  if (e->isDead() || e->isProtected) return;
  const eng::Vec3 here = gameObject().position();
  SpawnEffect(StompDust, here);
  SpawnEffect(StompStars, here);
  // A resting shell slides away from the player: left when the player is at its middle or right of it.
  const bool kickLeft = here.x >= bodyX(*e);

  if (isFalling() && isOverOtherObject(e->gameObject())) {
    if (e->canSlide && e->paused) {
      e->Slide(kickLeft);
      JumpEnemy();
    } else if (e->canSlide && e->isSliding) {
      e->StopMovement();
      e->ResumeMovementInvoke();
      JumpEnemy();
    } else if (e->isProtected) {
      return;
    } else if (e->isKillable && e->isKillableByStomp) {
      JumpEnemy();
      e->DecreaseLife();
    } else {
      // Spikes and hazards: landing on them hurts, protection or not.
      if (e->decreaseLifeWhenCollidedWithPlayer) e->DecreaseLife();
      DecreaseLife();
    }
    return;
  }

  if (e->canSlide && e->paused) {
    if (auto* m = GameManager::Instance().MusicManager.get()) m->PlayEnemyStompSound();
    e->Slide(kickLeft);
    return;
  }
  if (isProtected) return;
  if (e->decreaseLifeWhenCollidedWithPlayer) {
    if (e->DestroyImmediatelyAfterDie) e->DisableEnemy();
    else e->DecreaseLife();
  }
  DecreaseLife();
}
