#pragma once
// MapLoader: builds a level from its tile map. Has the tile layers built
// under its own object, then walks the map's object layers by name and
// creates a level object from a template for every map object; fills the
// state record's map data (player, right map bound, bonus-room positions
// and kind, map width) and sums the level's reachable score.
//
// A map object at level position (x, y) — one unit per tile, y downward
// from the map's top — is placed at world (x, cameraSize − y, 0), so the
// map's top edge lies at the top of the camera's view.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "engine/tmx/Map.h"
#include "game/level/LevelObjects.h"

class MapLoader : public eng::Behaviour {
 public:
  // enemies
  eng::Template mushroomPrefab, snailPrefab, turtlePrefab, frogPrefab, hedgehogPrefab, spiderPrefab, birdPrefab,
      verticalBirdPrefab, beePrefab, chainPrefab, chainLongPrefab, fireballPrefab, sawPrefab, flyingFishPrefab,
      fallingBlockPrefab, seaBombPrefab, seaFishPrefab, octopusPrefab, crabPrefab, cactusPrefab, cannonPrefab;
  eng::Template boss1Prefab, boss2Prefab, boss3Prefab, boss4Prefab, boss5Prefab, boss6Prefab, boss7Prefab,
      boss8Prefab;
  // platforms (the names are spelled this way)
  eng::Template verticalPlatofrmPrefab, horizontalPlatofrmPrefab, gravityPlatofrmPrefab, jointPlatofrmPrefab,
      zigZagPlatofrmPrefab, quadPlatofrmPrefab, verticalMultiplePlatofrmPrefab;
  // everything else
  eng::Template physicsPrefab, coinPrefab, enemyObstaclePrefab, bonusBlockPrefab, destroyBlockPrefab,
      standBlockPrefab, hiddenBlockPrefab, trampolinePrefab, trapPrefab, checkpointPrefab, bonusEnterPrefab,
      bonusExitPrefab, bonusCloudsExitPrefab, levelFinishPrefab, playerPrefab;
  /// The dark drop drawn in each pit; stretched over the pit by the builder.
  eng::Template pitPrefab;
  // tutorials
  eng::Template JumpTuto, SitTuto, FireTuto, JumpMonsterTuto, JumpBlockTuto, JumpKillMonsterUpTuto;

  int sortingOrder = -10;
  /// Map files; entry i is level i + 1 (paths relative to the data root).
  std::vector<std::string> Maps;
  int CurrentMap = 0;
  std::optional<eng::tmx::Map> TiledMap;
  std::string MapsPath = "levels";
  float cameraSize = LevelObjects::kOrthographicSize;
  /// When set, plays this map file instead of the level's own.
  std::string overrideMap;
  /// Called when the map cannot be read (the game returns to where it came from).
  std::function<void(const std::string& error)> onLoadFailed;

  void start() override;
  void LoadMap();
  void UnloadCurrentMap();
  /// Builds the level objects of a map that has been read.
  void OnMapLoaded(const eng::tmx::Map& map);
  /// The error of the last failed load, "" after a good one.
  const std::string& lastError() const { return lastError_; }

 private:
  eng::GameObject* Place(const eng::Template& t, eng::Vec3 at);
  eng::GameObject* PlaceSized(const eng::Template& t, const eng::Rect& r);
  /// The dark drop of each pit, stretched over it.
  void PlacePits(const eng::tmx::Map& map);
  const eng::Template* EnemyTemplate(const std::string& word, const std::string& second, int& score) const;
  eng::Vec3 At(const eng::Rect& r) const { return {r.x, cameraSize - r.y, 0}; }
  std::string lastError_;
};
