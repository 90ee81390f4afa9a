#pragma once
// RectTransform: the layout rectangle of an interface element.
//
// Anchors are fractions of the parent's rectangle; the offsets are the
// distances, in canvas units (y up), from the anchor box's corners to the
// element's corners. anchoredPosition, sizeDelta and pivot are the other
// way to say the same: the pivot's position relative to the anchor
// reference point, and how much bigger than the anchor box the element is.
// The object's local scale scales the element (and its children) about
// its pivot. A StateAnimator moving this object moves anchoredPosition.
#include "engine/core/Component.h"
#include "engine/render/Animatable.h"
#include "engine/ui/Placement.h"

namespace eng {

class RectTransform : public Component, public Animatable {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  /// Moves the lower-left corner and keeps the upper-right one.
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  /// Fills the parent, inset by these margins (left, bottom, right, top).
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  /// This element's placement inside a parent placed at `parent`.
  Placement place(const Placement& parent) const;
  /// The placement worked out through the parents up to the canvas.
  Placement placement() const;
  /// Own rectangle relative to the pivot, canvas units.
  Rect rect() const { return placement().rect; }
  Rect screenRect() const { return placement().screenRect(); }
  /// A screen point in this element's local units (relative to the pivot).
  bool screenPointToLocal(Vec2 screen, Vec2& local) const { return placement().toLocal(screen, local); }
  bool containsScreenPoint(Vec2 screen) const { return screenRect().contains(screen); }

  Vec3 animatedPosition() const override { return {anchoredPosition.x, anchoredPosition.y, 0}; }
  void setAnimatedPosition(Vec3 p) override { anchoredPosition = p.xy(); }
};

class GameObject;
/// The placement an object's interface content is drawn with: its
/// RectTransform's, or its parent's when it has none, or the canvas's
/// whole screen for a root canvas.
Placement placementOf(const GameObject& obj);

}  // namespace eng
