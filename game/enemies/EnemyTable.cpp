#include "game/enemies/EnemyTable.h"

#include <array>

#include "game/level/MapLoader.h"

namespace EnemyTable {
namespace {

using K = EnemyKind;
using P = EnemyProjectile;
using L = MapLoader;

// Small builders so each row reads as "what it is", not a wall of flags.
EnemyTuning walker(float speed, int lifes = 1) {
  EnemyTuning t;
  t.speed = speed;
  t.lifes = lifes;
  return t;
}
/// Stomped once it hides in its shell; kick it and it slides.
EnemyTuning shell(float speed) {
  EnemyTuning t = walker(speed, 2);
  t.shell = true;
  return t;
}
/// Spiky: a stomp hurts the player; bullets and shells still kill it.
EnemyTuning spiky(EnemyTuning t) {
  t.stompable = false;
  return t;
}
/// Cannot be hurt at all: bullets are spent on it, stomps and stars do nothing for the player.
EnemyTuning hazard(bool kinematic = true) {
  EnemyTuning t;
  t.speed = 0;
  t.killable = false;
  t.stompable = false;
  t.bulletKills = false;
  t.starKills = false;
  t.meetsEnemies = false;
  t.kinematic = kinematic;
  return t;
}
/// Moves by its own tweens or per-frame motion, not by walking.
EnemyTuning mover(EnemyTuning t) {
  t.kinematic = true;
  t.speed = 0;
  t.meetsEnemies = false;
  return t;
}
EnemyTuning shooter(EnemyTuning t, P projectile, int everyLoops, eng::Vec2 from, int burst = 1) {
  t.projectile = projectile;
  t.shotEveryLoopCount = everyLoops;
  t.shotCount = burst;
  t.shotFrom = from;
  return t;
}
/// A boss: several lives, blinks after each hit, one bullet takes one life.
EnemyTuning boss(float speed, int lifes) {
  EnemyTuning t = walker(speed, lifes);
  t.blinkWhenHit = true;
  t.firstBulletKill = false;
  t.meetsEnemies = false;
  t.frameSeconds = 0.2f;
  return t;
}

// Boxes: one cell is 1 × 1; bosses fill 2 × 2.
constexpr eng::Vec2 kSmall{0.8f, 0.8f};
constexpr eng::Vec2 kWide{0.9f, 0.7f};
constexpr eng::Vec2 kBoss{1.8f, 1.8f};

// clang-format off
const std::array kRows{
  //             word        variant  template field            name            look              kind              box           stand  score  tuning
  EnemyDefinition{"worm",     "", &L::mushroomPrefab,       "Worm",         "enemy/worm",     K::Walker,       kSmall,        true,  100, walker(2.5f)},
  EnemyDefinition{"snail",    "", &L::snailPrefab,          "Snail",        "enemy/snail",    K::Walker,       kWide,         true,  100, shell(1.6f)},
  EnemyDefinition{"turtle",   "", &L::turtlePrefab,         "Turtle",       "enemy/turtle",   K::Walker,       kWide,         true,  100, shell(2.5f)},
  EnemyDefinition{"hedgehog", "", &L::hedgehogPrefab,       "Hedgehog",     "enemy/hedgehog", K::Walker,       kWide,         true,  100, spiky(walker(2.2f))},
  EnemyDefinition{"crab",     "", &L::crabPrefab,           "Crab",         "enemy/crab",     K::Walker,       kWide,         true,  100, [] { EnemyTuning t = walker(3.0f, 2); t.blinkWhenHit = true; t.firstBulletKill = false; return t; }()},
  EnemyDefinition{"frog",     "", &L::frogPrefab,           "Frog",         "enemy/frog",     K::Frog,         kSmall,        true,  100, walker(0)},
  EnemyDefinition{"bird",     "", &L::birdPrefab,           "Bird",         "enemy/bird",     K::Bird,         kSmall,        false, 100, [] { EnemyTuning t = walker(2.5f); t.kinematic = true; t.meetsEnemies = false; return t; }()},
  EnemyDefinition{"vbird",    "", &L::verticalBirdPrefab,   "VerticalBird", "enemy/vbird",    K::Walker,       kSmall,        false, 100, shooter(mover(walker(0)), P::Stone, 3, {0, -0.7f})},
  EnemyDefinition{"snowman",  "", &L::cannonPrefab,         "Snowman",      "enemy/snowman",  K::Walker,       {0.9f, 1.2f},  true,    0, shooter(walker(0), P::Snowball, 2, {-0.6f, 0.8f})},
  EnemyDefinition{"spider",   "", &L::spiderPrefab,         "Spider",       "enemy/spider",   K::Spider,       kSmall,        false, 100, mover(walker(0, 2))},
  EnemyDefinition{"bee",      "", &L::beePrefab,            "Bee",          "enemy/bee",      K::Bee,          kSmall,        false, 100, mover(walker(0))},
  EnemyDefinition{"sea_bomb", "", &L::seaBombPrefab,        "SeaBomb",      "enemy/seabomb",  K::SeaBomb,      kSmall,        false, 100, spiky(mover(walker(0)))},
  EnemyDefinition{"sea_fish", "", &L::seaFishPrefab,        "SeaFish",      "enemy/seafish",  K::Fish,         kSmall,        false, 100, [] { EnemyTuning t = walker(2.0f); t.kinematic = true; return t; }()},
  EnemyDefinition{"ffish",    "", &L::flyingFishPrefab,     "FlyingFish",   "enemy/ffish",    K::FlyingFish,   kSmall,        false, 100, mover(walker(0))},
  EnemyDefinition{"octopus",  "", &L::octopusPrefab,        "Octopus",      "enemy/octopus",  K::Octopus,      {0.8f, 0.9f},  false, 100, [] { EnemyTuning t = walker(0); t.meetsEnemies = false; return t; }()},
  // A cactus is placed in the cell above its pipe and hides inside it, behind the pipe's tiles.
  EnemyDefinition{"cactus",   "", &L::cactusPrefab,         "Cactus",       "enemy/cactus",   K::Cactus,       {0.8f, 1.6f},  true,  100, [] { EnemyTuning t = spiky(mover(walker(0))); t.adjustY = -1.6f; t.behindTiles = true; return t; }()},
  EnemyDefinition{"chain",    "", &L::chainPrefab,          "Chain",        "enemy/chain",    K::Chain,        {0.45f, 0.45f}, false,  0, hazard()},
  EnemyDefinition{"chain2",   "", &L::chainLongPrefab,      "ChainLong",    "enemy/chain",    K::Chain,        {0.45f, 0.45f}, false,  0, hazard()},
  EnemyDefinition{"fireball", "", &L::fireballPrefab,       "Fireball",     "enemy/fireball", K::Fireball,     {0.6f, 0.8f},  false,   0, hazard()},
  EnemyDefinition{"saw",      "", &L::sawPrefab,            "Saw",          "enemy/saw",      K::Saw,          {1.6f, 1.6f},  false,   0, hazard()},
  EnemyDefinition{"fblock",   "", &L::fallingBlockPrefab,   "FallingBlock", "enemy/fblock",   K::FallingBlock, {2, 2},        false,   0, hazard()},
  // Bosses: "skeleton" with property "2" naming which one. One bullet takes one life.
  EnemyDefinition{"skeleton", "1", &L::boss1Prefab, "Boss1", "boss/boss1", K::Boss,         kBoss, true, 7000, boss(2.5f, 3)},
  EnemyDefinition{"skeleton", "2", &L::boss2Prefab, "Boss2", "boss/boss2", K::JumpingBoss,  kBoss, true, 7000, boss(0, 4)},
  EnemyDefinition{"skeleton", "3", &L::boss3Prefab, "Boss3", "boss/boss3", K::Boss,         kBoss, true, 7000, shooter(boss(2.0f, 4), P::CannonBall, 2, {-0.4f, 0.1f})},
  EnemyDefinition{"skeleton", "4", &L::boss4Prefab, "Boss4", "boss/boss4", K::Boss,         kBoss, true, 7000, boss(4.0f, 5)},
  EnemyDefinition{"skeleton", "5", &L::boss5Prefab, "Boss5", "boss/boss5", K::Boss,         kBoss, true, 7000, shooter(boss(2.0f, 5), P::CannonBall, 2, {-0.4f, 0.2f}, 2)},
  EnemyDefinition{"skeleton", "6", &L::boss6Prefab, "Boss6", "boss/boss6", K::SwoopingBoss, kBoss, false, 7000, [] { EnemyTuning t = boss(0, 5); t.kinematic = true; return t; }()},
  EnemyDefinition{"skeleton", "7", &L::boss7Prefab, "Boss7", "boss/boss7", K::Boss,         kBoss, true, 7000, shooter(boss(2.5f, 6), P::Ghost, 2, {-0.5f, 3.0f})},
  EnemyDefinition{"skeleton", "8", &L::boss8Prefab, "Boss8", "boss/boss8", K::Boss,         kBoss, true, 7000, shooter(boss(3.0f, 8), P::CannonBall, 1, {-0.4f, 0.4f}, 2), true},
};
// clang-format on

}  // namespace

std::span<const EnemyDefinition> All() { return kRows; }

const EnemyDefinition* Find(std::string_view word, std::string_view variant) {
  for (const EnemyDefinition& d : kRows)
    if (d.word == word && (d.variant.empty() || d.variant == variant)) return &d;
  return nullptr;
}

int ScoreOf(std::string_view word) {
  for (const EnemyDefinition& d : kRows)
    if (d.word == word) return d.score;
  return 0;
}

}  // namespace EnemyTable
