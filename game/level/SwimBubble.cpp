/*
 * Tweens the object to kTop and destroys it there: from height 5 that takes 1 second, from above
 * kTop 0 seconds.
 */
#include "game/level/SwimBubble.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"

void SwimBubble::awake() {
  const float y0 = gameObject().position().y;
  const float seconds = std::max(0.f, (kTop - y0) * kSecondsPerUnit);
  tweens().moveY(gameObject(), kTop, seconds).setEase(eng::Ease::Linear).setOnComplete([this] { Destroy(); });
}

void SwimBubble::Destroy() { engine().destroy(gameObject()); }
