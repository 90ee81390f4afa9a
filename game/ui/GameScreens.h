#pragma once
// The interface of the game and menu scenes, built in code: the in-level
// HUD, controls and screens with their controller, and the menu.
namespace eng {
class Engine;
}
class GameAssets;

/// The in-level interface: GameMenusController with every screen.
void BuildGameScreens(eng::Engine& engine, const GameAssets& assets);
/// The menu scene.
void BuildMenuScene(eng::Engine& engine, const GameAssets& assets);
