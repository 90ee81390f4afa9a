#pragma once
// The heads-up display of a level: score, coins, time and bullets along
// the top of the safe area, the pause button at the top right, and the
// layer the on-screen controls are built into.
namespace eng {
class GameObject;
}
class UiKit;
class GameMenusController;

/// Builds `MainGUI` (with `ControlsGUI` in it) under the interface root and wires the controller's HUD fields.
void BuildHud(UiKit& kit, eng::GameObject& guis, GameMenusController& menus);
