#pragma once
// What the level objects share: the heights every level agrees on, the
// live player, interface and music, the hit-from-below test of blocks and
// the bump of a block's visible part.
#include <array>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Behaviour;
class Engine;
}  // namespace eng

class PlayerController;
class GameMusicManager;
class GameMenusController;

namespace LevelObjects {

/// Anything at or below this height has left the level.
constexpr float kFallenOutY = -14;
/// Half the view's height in world units: the view is 15 tiles tall, the
/// height of every level, with the map's top edge at y = 7.5.
constexpr float kOrthographicSize = 7.5f;
/// How far a bumped block's visible part rises, and for how long it moves.
constexpr float kBumpHeight = 0.3f;
constexpr float kBumpSeconds = 0.3f;

PlayerController* Player();
/// The main camera's x (the player's when there is no camera).
float CameraX(eng::Engine& engine);
/// Horizontal distance between the object and the camera.
float CameraDistance(const eng::GameObject& obj);
GameMusicManager* Music();
GameMenusController* Menus();

/// Whether `other` is the live player's head and the player's vertical
/// speed allows a hit: at least 0, or above 0 when `mustRise`. Checked in
/// this order: tag, alive, speed.
bool HeadHits(const eng::GameObject& other, bool mustRise);

/// The bump path of a block's visible part resting at `rest`: up, then back.
std::array<eng::Vec3, 2> BumpPath(eng::Vec3 rest);

/// Moves `child` along the bump path. While it moves, the "BlockTrigger"
/// zone on top of it (a child named "BumpZone", when there is one) is on,
/// so whatever stands on the block is knocked upward.
void Bump(eng::GameObject& child, const std::array<eng::Vec3, 2>& path);

}  // namespace LevelObjects
