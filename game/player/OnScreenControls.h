#pragma once
// OnScreenControls: builds the touch controls of a level under the
// interface's controls object: the direction pad bottom-left with the
// squat button above its right end, and the action buttons bottom-right,
// B (jump) outermost and A (shoot, run) to its left with the coin-count
// label above it. Everything keeps clear of the screen's cut-outs and at
// least kEdgeMargin canvas units from its edges, and is sized for thumbs.
//
// Objects made (by name, under the controls object): "DPad", "DButton"
// (tagged "DButton"; its image starts disabled, the player's pipe contacts
// switch it on), "ABButtons" with "A_Button", "B_Button" and "CoinsText".
// The controls object also gets ControlsVisibility and its CanvasGroup.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}
class GameAssets;

namespace OnScreenControls {

/// Canvas units (reference pixels of the 1216×704 canvas).
inline constexpr float kEdgeMargin = 40;
/// Gap kept beyond a cut-out's inset.
inline constexpr float kSafeGap = 16;
inline constexpr eng::Vec2 kPadSize{280, 150};
inline constexpr float kButtonSize = 130;
inline constexpr float kButtonGap = 36;
/// B sits this much higher than A, along the arc of the right thumb.
inline constexpr float kBRaise = 40;

}  // namespace OnScreenControls

/// `controlsGUI` carries a RectTransform stretched over its canvas.
void BuildOnScreenControls(eng::GameObject& controlsGUI, const GameAssets& assets);
