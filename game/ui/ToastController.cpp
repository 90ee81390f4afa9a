/*
 * Animates a toast from wherever its layout put it, then destroys its object; SetText only fills
 * the label.
 */
#include "game/ui/ToastController.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void ToastController::SetText(const std::string& txt) {
  if (auto* t = text ? text->getComponent<eng::Text>() : nullptr) t->text = txt;
}

void ToastController::start() {
  auto* rt = gameObject().getComponent<eng::RectTransform>();
  auto* group = gameObject().getComponent<eng::CanvasGroup>();
  const eng::Vec2 from = rt ? rt->anchoredPosition : eng::Vec2{};
  engine()
      .tweens()
      .value(gameObject(), 0.f, 1.f, riseSeconds,
             [rt, group, from, this](float t) {
               // Here t is already eased. OutQuad reaches 0.5 after about 0.47 of the 1.6 seconds,
               // so fading takes up most of the time. With a rise of 60, t = 0.75 means 45 units
               // up at alpha 0.5.
               if (rt) rt->anchoredPosition = {from.x, from.y + rise * t};
               // Fully shown for the first half, then fading out.
               if (group) group->alpha = t < 0.5f ? 1 : 1 - (t - 0.5f) * 2;
             })
      .setEase(eng::Ease::OutQuad)
      .setIgnoreTimeScale(true)
      .setOnComplete([this] { Destroy(); });
}

void ToastController::Destroy() { engine().destroy(gameObject()); }
