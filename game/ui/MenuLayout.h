#pragma once
// The menu scene's interface, built in code from the UiKit house style:
// the title menu, the level select with its world pages, and the panels
// StartGame switches between.
namespace eng {
class GameObject;
}
class StartGame;
class UiKit;

/// The menu canvas with every panel, wired into `menu`.
eng::GameObject& BuildMainMenu(UiKit& kit, StartGame& menu);
