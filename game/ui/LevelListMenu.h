#pragma once
// LevelListMenu: the plain menu screen that lists the first world's
// levels as a grid of buttons. A playable level shows its number and the
// stars earned; a locked one shows a lock and does not react. Pressing a
// playable level makes it the current level and loads the game scene.
namespace eng {
class GameObject;
}
class UiKit;

namespace LevelListMenu {

inline constexpr int kLevels = 20;

/// Level 1 is always open; a later level once it was unlocked.
bool IsPlayable(int level);
/// Stars stored for the level (0 to 3).
int Stars(int level);
/// Builds the menu's canvas; the level buttons are named "Level1" … "Level20".
eng::GameObject& Build(UiKit& kit);

}  // namespace LevelListMenu
