#pragma once
// The reward pop-up of the menu, built in code: a row of reward slots, the
// sweeping pointer and the stop, double and no-thanks buttons.
namespace eng {
class GameObject;
}
class UiKit;

/// The hidden pop-up under `root`; its object is the menu's ReceiveRewardGUI.
eng::GameObject& BuildRewardPopup(UiKit& kit, eng::GameObject& root);
