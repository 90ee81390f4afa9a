#pragma once
// WorldRenderer: the common ground of the components that draw in the
// world (sprites, lines, tile layers, world text). It holds the colour that
// tweens fade and tint, and keeps the component registered with the
// Renderer while it is live, so a subclass only writes draw().
#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace eng {

class WorldRenderer : public Component, public Colorable, public Drawable {
 public:
  Color color() const override { return color_; }
  void setColor(Color c) override { color_ = c; }

 protected:
  void onLiveChanged(bool live) override;

  Color color_ = Color::white();
};

}  // namespace eng
