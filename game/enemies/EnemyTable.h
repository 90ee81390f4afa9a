#pragma once
// EnemyTable: every enemy a level map can name, in one table a designer can
// read — map word, the level builder's template field, look, collider,
// score counted towards the level's reachable score, the behaviour that
// moves it and its tuning. The level builder looks words up here and the
// enemy templates are built from the same rows (EnemyTemplates.cpp).
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

class MapLoader;

/// The behaviour beside the shared enemy base that gives an enemy its motion.
enum class EnemyKind {
  Walker,       ///< the base alone: walks, turns, maybe shoots
  Bird,         ///< patrols a stretch left of its start
  Frog,         ///< hops every 3 s
  Octopus,      ///< jumps at the player, sinks slowly
  FallingBlock, ///< drops when the player comes near, then is ground
  Fish,         ///< swims; gone near the bonus area
  Chain,        ///< a rotating chain of fireballs
  Saw,          ///< a spinning blade
  Bee,          ///< bobs up and down
  SeaBomb,      ///< bobs; explodes when killed
  Fireball,     ///< leaps up from below the view
  Spider,       ///< climbs and descends its web
  FlyingFish,   ///< leaps when the player comes near
  Cactus,       ///< rises from its pipe when the player is away
  Boss,         ///< a boss that walks (and may shoot)
  JumpingBoss,  ///< a boss that jumps at intervals
  SwoopingBoss, ///< a boss that swoops along a path
};

/// What a shooter throws.
enum class EnemyProjectile { None, CannonBall, Snowball, Stone, Ghost };

/// Base tuning of one enemy; fields left alone keep the base's defaults.
struct EnemyTuning {
  int lifes = 1;
  float speed = 2.5f;  ///< walking speed, units per second
  bool kinematic = false;  ///< moves only by velocity or tweens, no gravity
  bool stompable = true;   ///< a stomp costs it a life (else the stomp hurts)
  bool killable = true;    ///< stomps and bullets can hurt it at all
  bool bulletKills = true; ///< bullets hurt it
  bool firstBulletKill = true;
  bool starKills = true;   ///< a star-protected player knocks it off
  bool blinkWhenHit = false;
  bool shell = false;      ///< stops as a shell at 1 life, can be kicked into sliding
  bool meetsEnemies = true; ///< turns at other enemies; shells knock it over
  float frameSeconds = 0.18f;
  float adjustY = 0;        ///< added to the placed height by the level builder
  bool behindTiles = false; ///< drawn behind the level's tiles (a cactus hides in its pipe)
  // shooting
  EnemyProjectile projectile = EnemyProjectile::None;
  int shotEveryLoopCount = -1;
  int shotCount = 1;
  eng::Vec2 shotFrom{0, 0};  ///< projectile's start, from the enemy's position
};

/// One row of the table.
struct EnemyDefinition {
  std::string_view word;     ///< the map's word (property "1"); bosses: "skeleton"
  std::string_view variant;  ///< bosses: property "2", "1" to "8"; "" otherwise
  eng::Template MapLoader::*prefab;  ///< the level builder's template field
  std::string_view name;     ///< object name
  std::string_view look;     ///< art folder: walk_*, die_*, shot_*, jump_* frames
  EnemyKind kind;
  eng::Vec2 box;             ///< body size in units
  bool standing;             ///< drawn from its feet on the cell's floor (else centred)
  int score;                 ///< counted towards the level's reachable score
  EnemyTuning tuning;
  bool finalBoss = false;
};

namespace EnemyTable {

std::span<const EnemyDefinition> All();
/// The row of a map word (and, for bosses, the variant); nullptr when unknown.
const EnemyDefinition* Find(std::string_view word, std::string_view variant = "");
/// Reachable score of a map word: "skeleton" counts 7000 whatever its variant.
int ScoreOf(std::string_view word);

}  // namespace EnemyTable
