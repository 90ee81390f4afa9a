#include "game/ui/RewardSweep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void RewardSweep::update() {
  auto* rt = gameObject().getComponent<eng::RectTransform>();
  if (!rt) return;
  float x = rt->anchoredPosition.x + direction_ * speed * time().deltaTime;
  if (x >= maxX) {
    x = maxX;
    direction_ = -1;
  } else if (x <= minX) {
    x = minX;
    direction_ = 1;
  }
  rt->anchoredPosition.x = x;
}
