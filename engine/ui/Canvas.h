#pragma once
// Canvas: the root of an interface, drawn over the world in screen space.
//
// Its children are laid out in canvas units. With ScaleWithScreenSize a
// canvas unit is the reference resolution's pixel scaled to the screen,
// matching the width (match 0), the height (match 1) or a blend measured
// in powers of two, or (MatchMode::Expand) so that the whole reference
// resolution fits on any screen shape and the canvas grows on the other
// axis; with ConstantPixelSize it is `constantScaleFactor` pixels. Canvases draw by sortingOrder, then creation; within one the
// hierarchy order is the draw order (later siblings on top).
#include "engine/core/Component.h"
#include "engine/ui/Placement.h"

namespace eng {

class Engine;

class Canvas : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class MatchMode { WidthOrHeight, Expand };

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1216, 704};
  MatchMode matchMode = MatchMode::WidthOrHeight;
  float matchWidthOrHeight = 0;  ///< 0 = match width, 1 = match height
  float constantScaleFactor = 1;
  int sortingOrder = 0;

  /// Screen pixels per canvas unit.
  float scaleFactor() const;
  /// The canvas's size in canvas units (the whole screen).
  Vec2 size() const;
  Placement rootPlacement() const;
  /// No canvas above it in the hierarchy.
  bool isRootCanvas() const;

  /// The screen in pixels as a placement (no canvas).
  static Placement screenPlacement(Engine& engine);
  static Vec2 screenSize(Engine& engine);

 protected:
  void onLiveChanged(bool live) override;
};

}  // namespace eng
