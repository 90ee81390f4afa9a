/*
 * Combines a graphic's colour, tint and group opacity by multiplication.
 */
#include "engine/ui/Graphic.h"

namespace eng {

Color Graphic::drawColor(float groupAlpha) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

}  // namespace eng
