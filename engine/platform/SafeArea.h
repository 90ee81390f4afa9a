#pragma once
// The part of the screen free of notches and rounded corners. A desktop
// has none, so the whole screen is safe; WOB_SAFE_AREA="l,t,r,b" insets
// it to try a phone's cut-out: pixels, or fractions of the screen's
// width (l, r) and height (t, b) when a value is below 1.
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

/// The safe rectangle (pixels, y down) of a screen of this size.
Rect safeAreaFor(Vec2 screen, std::string_view insets);
/// The same, with the insets read from WOB_SAFE_AREA.
Rect safeAreaFromEnvironment(Vec2 screen);

}  // namespace eng
