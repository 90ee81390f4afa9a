/*
 * Runs the diamond through a chain: the rise started in awake calls Animate when it completes, and
 * that starts the bobbing and the removal timer together.
 */
#include "game/level/Diamond_Bonus_Block.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"

void Diamond_Bonus_Block::awake() {
  tweens().moveBy(gameObject(), {0, kRise, 0}, kRiseSeconds).setEase(eng::Ease::Linear).setOnComplete([this] {
    Animate();
  });
}

void Diamond_Bonus_Block::Animate() {
  // Read after the rise, so this is the top: from y 1 the diamond reaches 4.2 and bobs down to
  // 3.85.
  const eng::Vec3 p = gameObject().position();
  // Each cycle starts again from the top: down 0.35 and back.
  engine()
      .tweens()
      .movePath(gameObject(), {p, {p.x, p.y - kBob, p.z}, p}, kBobSeconds)
      .setEase(eng::Ease::Linear)
      .setLoopClamp();
  startSequence(RemoveLater());
}

eng::Sequence Diamond_Bonus_Block::RemoveLater() {
  co_await eng::WaitForSeconds{kLifeSeconds};
  engine().destroy(gameObject());
}
