#pragma once
// CanvasGroup: fades and switches a whole subtree of the interface.
// `alpha` multiplies the opacity of every graphic below; with
// `interactable` off no button below reacts; with `blocksRaycasts` off
// the pointer passes through the subtree. Groups nest by multiplying.
// As a Colorable it lets fades and state animations drive its alpha.
#include "engine/core/Colorable.h"
#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Component, public Colorable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  Color color() const override { return Color::white().withAlpha(alpha); }
  void setColor(Color c) override { alpha = c.a; }
};

}  // namespace eng
