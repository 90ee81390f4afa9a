/*
 * Turns the platform round whenever its x reaches an end of the span that Init fixes from the
 * starting position.
 */
#include "game/level/MovingPlatformHorizontal.h"

#include "engine/core/Engine.h"

void MovingPlatformHorizontal::Init() {
  initX = gameObject().position().x;
  maxX = initX + static_cast<float>(distance);
  HorizontalVelocity = 6 + 2 * engine().random().value();
}

void MovingPlatformHorizontal::StartMovement() { SetVelocity({HorizontalVelocity, 0}); }

void MovingPlatformHorizontal::UpdatePlatform() {
  const float x = gameObject().position().x;
  // Each end is tested only in the direction that leads to it.
  if ((goRight && x >= maxX) || (!goRight && x <= initX)) ChangeHorizontalVelocity();
}
