#pragma once
// Dimmer: a translucent flat colour that darkens what lies under it, the
// backdrop of a dialog. Its colour's opacity (times the groups' alpha) is
// how much it darkens. Over the whole screen it is not drawn at all: the
// interface tints everything drawn before it instead (see ScreenTint), so
// dimming the screen costs no pixels of its own. Smaller, lighter than
// what a multiplication can give, or fully opaque, it is drawn as a plain
// rectangle (fully opaque, it hides what is drawn before it).
#include "engine/ui/Graphic.h"

namespace eng {

class Dimmer : public Graphic {
 public:
  bool screenTint(const Placement& placement, float groupAlpha, Vec2 screen, ScreenTint& out) const override;
  bool opaqueRect(const Placement& placement, float groupAlpha, Rect& out) const override;
  void drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) override;
};

}  // namespace eng
