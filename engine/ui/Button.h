#pragma once
// Button: a control that runs its onClick listeners when a press on it
// is released over it. While interactable (its own flag and every
// CanvasGroup above it) it tints its target graphic: normal, pressed,
// or the disabled tint when it is not interactable.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Graphic;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
 public:
  struct ClickEvent {
    void addListener(std::function<void()> fn) { listeners.push_back(std::move(fn)); }
    void removeAllListeners() { listeners.clear(); }
    void invoke() const;
    std::vector<std::function<void()>> listeners;
  };

  bool interactable = true;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Graphic* targetGraphic = nullptr;  ///< the Graphic on the object when not set
  ClickEvent onClick;

  /// Own flag and every CanvasGroup above.
  bool isInteractable() const;
  bool isPressed() const { return pressed_; }
  /// Applies the tint of the current state to the target graphic.
  void refreshTint();

  void onPointerDown(const PointerEventData& e) override;
  void onPointerUp(const PointerEventData& e) override;
  void onPointerClick(const PointerEventData& e) override;
  void onPointerEnter(const PointerEventData& e) override;
  void onPointerExit(const PointerEventData& e) override;

 private:
  bool pressed_ = false;
  bool inside_ = false;
};

}  // namespace eng
