#pragma once
// ScreenTint: what a translucent layer of one colour laid over the whole
// picture does to it: every pixel p becomes p * scale + offset. A screen
// dimmer under a dialog is one; a run of them makes one again.
//
// Drawing the layer would fill every pixel of the screen once more, so the
// renderer applies the tint to what is drawn instead. The clear colour
// takes it exactly. A drawn colour can only be multiplied (the device
// multiplies a texture by its vertex colour), so drawn pixels are
// multiplied by `multiplier()`: the factor that gives the layer's result on
// a pixel of kMatchGrey (a little above the middle, where the pixels of the
// game's levels lie on the whole). Darker pixels come out a little darker
// than under the layer, lighter ones a little lighter, by at most the
// layer's own contribution (offset) in each channel. Blending commutes with
// a multiplication, so translucent pixels take the same factor.
#include "engine/core/Math.h"

namespace eng {

struct ScreenTint {
  static constexpr float kMatchGrey = 0.6f;

  Color scale = Color::white();
  Color offset = Color::clear();

  /// The tint of `colour` laid over the picture at opacity `alpha`.
  static constexpr ScreenTint layer(Color colour, float alpha) {
    const float a = clamp01(alpha);
    return {Color{1 - a, 1 - a, 1 - a, 1}, Color{colour.r * a, colour.g * a, colour.b * a, 0}};
  }
  /// This tint, then `later` over it.
  constexpr ScreenTint then(const ScreenTint& later) const {
    return {Color{scale.r * later.scale.r, scale.g * later.scale.g, scale.b * later.scale.b, 1},
            Color{offset.r * later.scale.r + later.offset.r, offset.g * later.scale.g + later.offset.g,
                  offset.b * later.scale.b + later.offset.b, 0}};
  }
  constexpr bool none() const { return scale == Color::white() && offset == Color::clear(); }

  /// A colour under the tint, exactly (its opacity kept).
  constexpr Color apply(Color c) const {
    return {c.r * scale.r + offset.r, c.g * scale.g + offset.g, c.b * scale.b + offset.b, c.a};
  }
  /// The factor drawn colours are multiplied by (opacity 1).
  constexpr Color multiplier() const {
    return {scale.r + offset.r / kMatchGrey, scale.g + offset.g / kMatchGrey, scale.b + offset.b / kMatchGrey, 1};
  }
};

}  // namespace eng
