#pragma once
// EnemyTemplates: the templates of every enemy, boss and projectile, built
// from the rows of EnemyTable, and of the player's bullet.
//
// An enemy's object sits at its map cell's top-left corner (the level
// builder adds its adjustYPos). It carries a Rigidbody2D and a solid box on
// the enemy layer, its look as a child "Sprite", its contact trigger as a
// child "Trigger" (tag "Enemy", EnemyTriggerController), the shared
// EnemyControllerBase and the kind behaviour of its row.
#include "engine/core/Template.h"

struct EnemyDefinition;
enum class EnemyProjectile;
class GameAssets;
class MapLoader;

namespace EnemyTemplates {

eng::Template Enemy(const EnemyDefinition& row, const GameAssets& assets);
eng::Template Projectile(EnemyProjectile kind, const GameAssets& assets);
/// The player's bouncing fireball.
eng::Template PlayerBullet(const GameAssets& assets);
/// A one-unit obstacle marker centred where it is created (ground box ends).
eng::Template Obstacle();
/// Fills every enemy and boss template field of the level builder from the table.
void Configure(MapLoader& loader, const GameAssets& assets);

}  // namespace EnemyTemplates
