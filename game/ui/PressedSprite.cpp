/*
 * Polls the button each frame and swaps its sprite to match.
 */
#include "game/ui/PressedSprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void PressedSprite::update() {
  auto* button = gameObject().getComponent<eng::Button>();
  auto* image = gameObject().getComponent<eng::Image>();
  if (!button || !image) return;
  const bool down = button->isPressed() && button->isInteractable() && pressed;
  image->sprite = down ? pressed : normal;
  // The caption moves by a relative step, so it may shift only on a change; otherwise it would
  // sink further each frame.
  if (down == down_) return;
  down_ = down;
  if (caption)
    if (auto* rt = caption->getComponent<eng::RectTransform>()) rt->anchoredPosition.y += down ? -sink : sink;
}
