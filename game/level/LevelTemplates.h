#pragma once
// LevelTemplates: the templates the level builder places — the player and
// every kind of level object — built from small code recipes with the
// run's sprites and clips. Objects whose behaviour comes later (enemies,
// blocks, platforms, items) are built as plain objects with the right
// tag, collider and look.
//
// A map object's position is the top-left corner of its cell; one-tile
// things centre their look and collider on the cell: (+0.5, −0.5).
#include "engine/core/Template.h"

class MapLoader;
class GameAssets;

namespace LevelTemplates {

eng::Template Player(const GameAssets& assets);
/// The invisible wall the player's start-up keeps at the left scroll bound.
eng::Template CameraWall();
/// Solid ground; the level builder sizes its box from the map rectangle.
eng::Template Physics();
eng::Template Coin(const GameAssets& assets);

/// Fills every template field of the level builder.
void Configure(MapLoader& loader, const GameAssets& assets);

}  // namespace LevelTemplates
