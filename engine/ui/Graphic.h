#pragma once
// Graphic: an interface element that draws (images, text labels).
// Its colour multiplies its pixels; a button on the object tints it on
// top (pressed, disabled) without touching the colour game code sets.
// With raycastTarget on, it catches the pointer for its object.
#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/render/ScreenTint.h"
#include "engine/ui/Placement.h"

namespace eng {

class RenderBatch;

class Graphic : public Component, public Colorable {
 public:
  bool raycastTarget = true;

  Color color() const override { return color_; }
  void setColor(Color c) override { color_ = c; }
  void setTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  /// Colour times tint, opacity times the groups' alpha.
  Color drawColor(float groupAlpha) const;

  /// The screen rectangle (whole pixels, y down) the element paints with
  /// fully opaque pixels at this placement, if it has one; what is drawn
  /// before it there is not drawn at all.
  virtual bool opaqueRect(const Placement& placement, float groupAlpha, Rect& out) const {
    (void)placement;
    (void)groupAlpha;
    (void)out;
    return false;
  }
  /// Whether the element, at this placement on a screen of this size, is
  /// not drawn but tints everything drawn before it (a screen dimmer), and
  /// with which tint.
  virtual bool screenTint(const Placement& placement, float groupAlpha, Vec2 screen, ScreenTint& out) const {
    (void)placement;
    (void)groupAlpha;
    (void)screen;
    (void)out;
    return false;
  }
  /// Appends the element's geometry for this placement.
  virtual void drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) = 0;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
};

}  // namespace eng
