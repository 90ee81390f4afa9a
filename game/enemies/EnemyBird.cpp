/*
 * Calls Flip on the base script in each physics step that finds the bird outside its stretch: with
 * initX 10 and a distance of 5, below 5 or above 10.
 */
#include "game/enemies/EnemyBird.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyControllerBase.h"

void EnemyBird::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  initX = gameObject().position().x;
}

void EnemyBird::fixedUpdate() {
  const float x = gameObject().position().x;
  if (baseScript && (x < initX - static_cast<float>(changeDirectionAfterDistance) || x > initX)) baseScript->Flip();
}
