#pragma once
// The tutorial hints of the first levels: speech bubbles that explain a
// move when the player reaches its trigger (play waits for a tap), the
// store hint, the walking hint of level 1, and bobbing arrows that point
// at the on-screen control to use. All start hidden; the player's
// tutorial handling shows and hides them by tag.
namespace eng {
class GameObject;
}
class UiKit;
class GameMenusController;

/// Builds the hints under `parent` (full-screen) and fills the controller's
/// `liTutorial`, `liUITutoActive` and `MoveTuto`.
void BuildTutorialHints(UiKit& kit, eng::GameObject& parent, GameMenusController& menus);
