#pragma once
// EnemyWorld: what enemy behaviours ask of the level around them — the game
// camera, the player, the music player and the interface — in one place, so
// each behaviour stays about its own motion.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {
class Camera;
}

class GameMusicManager;
class GameMenusController;
class PlayerController;

namespace EnemyWorld {

/// The game camera (the main one, looked up once a frame), or null.
eng::Camera* camera(const eng::Engine& engine);
/// The game camera's x; without a camera, the player's x (0 without either).
float cameraX(const eng::Engine& engine);
/// Half the game camera's visible height (7.5 without a camera).
float orthographicSize(const eng::Engine& engine);
/// Horizontal distance from the camera at most `share` × the camera's width.
bool isOnScreen(const eng::Engine& engine, float x, float share);
/// Play is frozen (time scale 0).
bool gamePaused(const eng::Engine& engine);
eng::GameObject* player();
PlayerController* playerController();
GameMusicManager* music();
GameMenusController* menus();
/// Adds to the score through the interface (or the record when there is none).
void addScore(int points);

}  // namespace EnemyWorld
