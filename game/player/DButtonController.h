#pragma once
// DButtonController: the on-screen squat button. Pressing it crouches
// (or enters a pipe); releasing it also ends any walk, so a thumb that
// leaves the pad for this button does not keep the player walking. The
// button is shown only at pipe entrances: the player's contacts switch
// its image, found by the tag "DButton".
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
struct Sprite;
class Image;
}  // namespace eng

class DButtonController : public eng::Behaviour, public eng::PointerDownHandler, public eng::PointerUpHandler {
 public:
  const eng::Sprite* downArrow = nullptr;         ///< pressed look
  const eng::Sprite* defaultDownArrow = nullptr;  ///< released look
  eng::Image* DButton = nullptr;                  ///< the button's image, fetched at creation
  bool playerSquat = false;                       ///< the button is held

  void awake() override;
  void onPointerDown(const eng::PointerEventData& e) override;
  void onPointerUp(const eng::PointerEventData& e) override;

  void StartPlayerSquat();
  void resetSpriteDButton();
};
