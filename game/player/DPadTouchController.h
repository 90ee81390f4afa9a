#pragma once
// DPadTouchController: the on-screen direction pad, one image whose left
// and right halves walk the player left and right. The half is decided by
// the pointer's x in the pad's own coordinates (the pad's pivot is its
// centre), on the press and on every drag, so sliding a thumb across the
// middle turns the player without lifting it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
struct Sprite;
class Image;
}  // namespace eng

class DPadTouchController : public eng::Behaviour,
                            public eng::PointerDownHandler,
                            public eng::DragHandler,
                            public eng::PointerUpHandler {
 public:
  const eng::Sprite* normalSprite = nullptr;  ///< at rest
  const eng::Sprite* leftArrow = nullptr;     ///< pressed on the left half
  const eng::Sprite* rightArrow = nullptr;    ///< pressed on the right half
  eng::Image* image = nullptr;                ///< the pad's own image, fetched at creation

  void awake() override;
  void onPointerDown(const eng::PointerEventData& e) override;
  void onDrag(const eng::PointerEventData& e) override;
  void onPointerUp(const eng::PointerEventData& e) override;

  /// Walks left for pos < 0, right otherwise (the exact middle walks right).
  void StartPlayerMove(float pos);
  void resetSprites();
  /// The pointer in the pad's local units, relative to its pivot; (0, 0)
  /// when the pad cannot map screen points (collapsed or not laid out).
  eng::Vec2 DebugPoint(const eng::PointerEventData& e) const;

 private:
  void show(const eng::Sprite* sprite);
};
