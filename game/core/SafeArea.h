#pragma once
// SafeArea: fits one interface rectangle to the part of the screen free of
// notches and rounded corners. A plain rectangle is stretched over exactly
// the safe area; a scrolling content (isScrollingContent) keeps its size and
// pushes its children down once by the height of the top cut-out instead.
// It follows the safe area as it changes (rotation, a new window size).
// Rectangles are in screen pixels with y up, like the interface's anchors.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace eng

class SafeArea : public eng::Behaviour {
 public:
  bool isScrollingContent = false;
  bool isUpdatedScrolling = false;
  eng::Rect lastSafeArea{0, 0, 0, 0};
  eng::RectTransform* safeAreaRect = nullptr;
  eng::Canvas* canvas = nullptr;

  void awake() override;
  void lateUpdate() override { ApplySafeArea(); }

  /// The screen's safe area: pixels from the bottom-left corner.
  eng::Rect GetSafeArea() const;
  /// Height of the screen's top cut-out in reference units of the canvas above `source`.
  float GetTopDistance(const eng::GameObject& source) const;
  void ApplySafeArea();

 private:
  void UpdateSize(eng::Rect safe);
};
