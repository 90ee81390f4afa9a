/*
 * Runs the platform between its starting height and kTop, at a speed drawn once in Init.
 */
#include "game/level/MovingPlatformVertical.h"

#include "engine/core/Engine.h"

void MovingPlatformVertical::Init() {
  VerticalVelocity = 6 + 2 * engine().random().value();
  initY = gameObject().position().y;
}

void MovingPlatformVertical::StartMovement() { SetVelocity({0, VerticalVelocity}); }

void MovingPlatformVertical::UpdatePlatform() {
  const float y = gameObject().position().y;
  // Starting at height 2, it turns at y >= 7 going up and at y <= 2 going down.
  if ((goUp && y >= kTop) || (!goUp && y <= initY)) ChangeVerticalVelocity();
}
