#pragma once
// Image: a sprite (or a plain colour without one) drawn into the
// element's rectangle. Sliced draws a nine-slice sprite with fixed
// corners; Filled draws only `fillAmount` of it, as a horizontal bar or
// a 360-degree sweep.
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace eng {

struct Sprite;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Radial360 };

  Image() = default;
  explicit Image(const Sprite* s) : sprite(s) {}

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillFromRight = false;  ///< horizontal fill grows from the right edge
  RadialOrigin fillOrigin = RadialOrigin::Top;
  bool fillClockwise = true;
  bool preserveAspect = false;
  /// Canvas units per sprite pixel for nine-slice borders.
  float borderScale = 1;

  /// Sizes the element's RectTransform to the sprite's pixel size.
  void setNativeSize();

  void drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) override;
  /// A plain colour, a wholly opaque sprite, or the inside of a nine-slice
  /// sprite whose middle is opaque.
  bool opaqueRect(const Placement& placement, float groupAlpha, Rect& out) const override;

 private:
  /// The rectangle drawn into (kept to the sprite's shape when asked).
  Rect drawnRect(const Placement& placement) const;
};

}  // namespace eng
