/*
 * Turns pointer events into a tint and a click. Press and hover are kept apart, so dragging off a
 * held button shows the normal tint and dragging back shows the pressed one. Assigning a public
 * field does not retint by itself; refreshTint must follow.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiKinds.h"

namespace eng {

void Button::ClickEvent::invoke() const {
  // Listeners added during the run wait for the next click, and removed ones still run this time.
  const auto copy = listeners;  // a listener may change the list
  for (const auto& fn : copy)
    if (fn) fn();
}

bool Button::isInteractable() const {
  if (!interactable) return false;
  // The walk starts at the button's own object, so a group there counts too.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (const auto& c : o->components())
      if ((uiKinds(*c) & ui_kind::Group) && c->lifetime().alive() &&
          !static_cast<const CanvasGroup*>(c.get())->interactable)
        return false;
  return true;
}

void Button::refreshTint() {
  Graphic* g = targetGraphic ? targetGraphic : static_cast<Graphic*>(firstOfKind(gameObject(), ui_kind::Graphic));
  if (!g) return;
  if (!isInteractable()) g->setTint(disabledColor);
  else g->setTint(pressed_ && inside_ ? pressedColor : normalColor);
}

void Button::onPointerDown(const PointerEventData&) {
  if (!isInteractable()) return;
  pressed_ = true;
  inside_ = true;
  refreshTint();
}

void Button::onPointerUp(const PointerEventData&) {
  // Cleared even when not interactable, so a button disabled while held does not stay pressed.
  pressed_ = false;
  refreshTint();
}

void Button::onPointerClick(const PointerEventData&) {
  if (isInteractable()) onClick.invoke();
}

void Button::onPointerEnter(const PointerEventData&) {
  inside_ = true;
  refreshTint();
}

void Button::onPointerExit(const PointerEventData&) {
  inside_ = false;
  refreshTint();
}

}  // namespace eng
