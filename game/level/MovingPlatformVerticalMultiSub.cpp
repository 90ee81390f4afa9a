/*
 * Moves a platform that has dropped out back above its column, finding the top through the main
 * object's `last` handle.
 */
#include "game/level/MovingPlatformVerticalMultiSub.h"

#include "game/level/LevelObjects.h"
#include "game/level/MovingPlatformVerticalMultiMain.h"

void MovingPlatformVerticalMultiSub::Init() {
  const eng::Vec3 p = gameObject().position();
  // With the default spacing, index 2 starts at 14 - 7.8 * 2 = -1.6.
  gameObject().setPosition({p.x, kTop - spacing * static_cast<float>(index), 0});
  if (mainPar) main = mainPar->getComponent<MovingPlatformVerticalMultiMain>();
}

void MovingPlatformVerticalMultiSub::startGoDown() { SetVelocity({0, -kSpeed}); }

void MovingPlatformVerticalMultiSub::UpdatePlatform() {
  const eng::Vec3 p = gameObject().position();
  if (p.y >= LevelObjects::kFallenOutY || !main) return;
  const MovingPlatformVerticalMultiSub* top = main->last.get();
  // Without a `last` platform, topY is 6.2, so this one lands at 14.
  const float topY = top ? top->gameObject().position().y : kTop - spacing;
  gameObject().setPosition({p.x, topY + spacing, 0});
  // The next platform to drop out then stacks above this one.
  main->last = this;
}
