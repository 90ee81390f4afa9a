/*
 * Turns the current level's map file into live objects. Control runs from start to LoadMap, which
 * clears the old children, reads the file and builds the tile layers, and then to OnMapLoaded,
 * which walks the object layers by name. Placement goes through Place and PlaceSized, while
 * GameManager collects the player, the bounds, the bonus positions and the score. A failure before
 * OnMapLoaded is stored, logged and passed to onLoadFailed, and ends the load there.
 */
#include "game/level/MapLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/TileMapBuilder.h"
#include "engine/tmx/Loader.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyTable.h"
#include "game/level/PitShades.h"
#include "game/level/BonusWords.h"
#include "game/level/ObjectSetup.h"

void MapLoader::start() {
  // Level 3 gives index 2; level 0 would give -1, which LoadMap turns down.
  CurrentMap = GameManager::Instance().CurrentLevel - 1;
  // Needed before LoadMap, since tiles and objects alike are placed by this size. Without a camera
  // the field keeps its value.
  if (auto* cam = engine().findObjectOfType<eng::Camera>()) cameraSize = cam->orthographicSize;
  LoadMap();
}

void MapLoader::LoadMap() {
  UnloadCurrentMap();
  std::string path = overrideMap;
  // An override skips the index check, so it works even for a level that has no entry in Maps.
  if (path.empty()) {
    if (CurrentMap < 0 || static_cast<std::size_t>(CurrentMap) >= Maps.size()) {
      lastError_ = eng::cat("level ", CurrentMap + 1, " has no map");
      eng::logError(lastError_);
      if (onLoadFailed) onLoadFailed(lastError_);
      return;
    }
    path = Maps[static_cast<std::size_t>(CurrentMap)];
  }
  eng::tmx::LoadOptions options = eng::tilemap::gameLoadOptions(path);
  eng::tmx::LoadResult result = eng::tmx::loadMap(eng::tilemap::resolveDataPath(path), options);
  if (!result) {
    lastError_ = result.error;
    eng::logError("cannot build the level: ", result.error);
    if (onLoadFailed) onLoadFailed(lastError_);
    return;
  }
  lastError_.clear();
  // From here TiledMap holds the new map even if building the tile layers fails; lastError_ is
  // then set again and OnMapLoaded does not run.
  TiledMap = std::move(result.map);
  std::string buildError;
  if (!eng::tilemap::buildTileLayers(engine(), *TiledMap, gameObject(), sortingOrder, cameraSize, "Physics", buildError)) {
    lastError_ = buildError;
    eng::logError("cannot build the level: ", buildError);
    if (onLoadFailed) onLoadFailed(lastError_);
    return;
  }
  OnMapLoaded(*TiledMap);
}

void MapLoader::UnloadCurrentMap() {
  const auto children = gameObject().children();
  for (eng::GameObject* c : children) engine().destroy(*c);
}

// An unset template gives null instead of an object, and the ObjectSetup calls below are handed
// that null as it is.
eng::GameObject* MapLoader::Place(const eng::Template& t, eng::Vec3 at) {
  if (!t) return nullptr;
  return &engine().instantiate(t, at);
}

// The look is already two units deep, so the height is halved for the scale: a pit 3 wide and 4
// deep gets {3, 2, 1}.
void MapLoader::PlacePits(const eng::tmx::Map& map) {
  if (!pitPrefab) return;
  // Stays -1 when the map has no isHiddenBonus object.
  float rooms = -1;  // where the bonus rooms begin
  for (const auto& o : map.levelObjects("hidden_bonus_level"))
    if (o.property("1") == "isHiddenBonus") rooms = o.rect.x;
  // The pit's look is one unit wide and two deep, hung from its top-left corner.
  for (const PitShades::Pit& pit : PitShades::Find(map.levelObjects("physics"), map.width, map.height, rooms))
    if (eng::GameObject* o = Place(pitPrefab, At(pit))) o->setLocalScale({pit.w, pit.h / 2, 1});
}

// The object's origin is the rectangle's top-left corner, so the box is shifted by half its size:
// a 4 by 2 rectangle gets the offset {2, -1}. An object without a box collider is still placed,
// just not sized.
eng::GameObject* MapLoader::PlaceSized(const eng::Template& t, const eng::Rect& r) {
  eng::GameObject* obj = Place(t, At(r));
  if (!obj) return nullptr;
  if (auto* box = obj->getComponent<eng::BoxCollider2D>()) {
    box->setSize({r.w, r.h});
    box->setOffset({r.w / 2, -r.h / 2});
  }
  return obj;
}

// The score is set before the row is looked up, so the caller gets it even when the result is
// null. A row names its template as a pointer to a member, resolved here against this loader's own
// fields; the result therefore points into the loader and is not a copy.
const eng::Template* MapLoader::EnemyTemplate(const std::string& word, const std::string& second, int& score) const {
  score = EnemyTable::ScoreOf(word);
  const EnemyDefinition* row = EnemyTable::Find(word, second);
  return row ? &(this->*(row->prefab)) : nullptr;
}

void MapLoader::OnMapLoaded(const eng::tmx::Map& map) {
  GameManager& gm = GameManager::Instance();
  // Restarted from zero so that loading again does not add to the earlier sum.
  gm.maxScore = 0;
  eng::log("map ", map.file, ": ", map.width, "x", map.height, " tiles, ", map.tilesets.size(), " tilesets, ",
           map.layers.size(), " layers");

  for (const auto& o : map.levelObjects("physics")) ObjectSetup::PhysicsBox(PlaceSized(physicsPrefab, o.rect));
  for (const auto& o : map.levelObjects("enemies_obstacles")) PlaceSized(enemyObstaclePrefab, o.rect);
  PlacePits(map);

  float playerZ = 0;
  // Only the first player object is used. It is placed before the enemies because they take their
  // z from it; without a player they get z 0.
  if (const auto objects = map.levelObjects("player"); !objects.empty()) {
    if (eng::GameObject* p = Place(playerPrefab, At(objects.front().rect))) {
      gm.player = p;
      playerZ = p->position().z;
    }
  }

  for (const auto& o : map.levelObjects("enemies")) {
    int score = 0;
    const eng::Template* t = EnemyTemplate(o.property("1"), o.property("2"), score);
    gm.maxScore += score;
    // Null means the table has no row for the words; an empty template means the row's field was
    // never filled. Either way no enemy is created.
    if (!t || !*t) continue;
    // The height correction is a field of the created enemy's controller, so the enemy is made at
    // the origin first and moved after. With cameraSize 7.5, a map y of 10 and a correction of
    // 0.5, it ends at y = -2.
    eng::GameObject& enemy = engine().instantiate(*t, {0, 0, 0});
    const auto* base = enemy.getComponent<EnemyControllerBase>();
    const float adjustYPos = base ? base->adjustYPos : 0;
    enemy.setPosition({o.rect.x, cameraSize - o.rect.y + adjustYPos, playerZ});
  }

  for (const auto& o : map.levelObjects("bonus_blocks")) {
    ObjectSetup::BonusBlock(Place(bonusBlockPrefab, At(o.rect)), o.property("1"));
    gm.maxScore += BonusWordScore(o.property("1"), false);
  }
  for (const auto& o : map.levelObjects("hidden_blocks")) {
    ObjectSetup::BonusBlock(Place(hiddenBlockPrefab, At(o.rect)), o.property("1"));
    gm.maxScore += BonusWordScore(o.property("1"), false);
  }
  for (const auto& o : map.levelObjects("destroyable_blocks")) {
    ObjectSetup::DestroyBlock(Place(destroyBlockPrefab, At(o.rect)), o.property("1"), o.property("2"));
    if (const std::string word = o.property("2"); !word.empty()) gm.maxScore += BonusWordScore(word, true);
  }
  for (const auto& o : map.levelObjects("stand_destroy_blocks")) Place(standBlockPrefab, At(o.rect));

  // Each pair points at a template field, so the templates are not copied. The platform table
  // further down works the same way.
  const std::pair<const char*, const eng::Template*> tutorials[] = {
      {"JumpTutorial", &JumpTuto},           {"JumpBlockTutorial", &JumpBlockTuto},
      {"JumpKillMonsterUpTutorial", &JumpKillMonsterUpTuto}, {"JumpMonsterTutorial", &JumpMonsterTuto},
      {"FireTutorial", &FireTuto},           {"SitTutorial", &SitTuto}};
  for (const auto& [layer, t] : tutorials)
    for (const auto& o : map.levelObjects(layer)) Place(*t, At(o.rect));

  for (const auto& o : map.levelObjects("coins")) {
    Place(coinPrefab, At(o.rect));
    gm.maxScore += 50;
  }
  for (const auto& o : map.levelObjects("trampoline")) Place(trampolinePrefab, At(o.rect));
  for (const auto& o : map.levelObjects("trap")) PlaceSized(trapPrefab, o.rect);
  for (const auto& o : map.levelObjects("checkpoint")) Place(checkpointPrefab, At(o.rect));

  const auto bonusObjects = map.levelObjects("hidden_bonus_level");
  for (const auto& o : bonusObjects) {
    const std::string word = o.property("1");
    const eng::Vec3 at = At(o.rect);
    if (word == "isHiddenBonus") {
      gm.bonusMapPosition = o.rect.x;
      // The main level ends where the bonus room begins: with the marker at x = 200 in a map 240
      // wide, the bound is 200 while mapWidth is still 240.
      gm.mapBoundsMax = o.rect.x;
      const std::string kind = o.property("2");
      // Another word leaves BonusLevelType as it was.
      if (kind == "under") gm.BonusLevelType = Enums::BonusLevelType::Underground;
      else if (kind == "cloud") gm.BonusLevelType = Enums::BonusLevelType::Clouds;
      else if (kind == "water") gm.BonusLevelType = Enums::BonusLevelType::Water;
    } else if (word == "enter") {
      Place(bonusEnterPrefab, at);
    } else if (word == "exit") {
      Place(bonusExitPrefab, at);
    } else if (word == "fall" || word == "clouds_enter") {
      // Both words fill the same field, so the later object in the layer wins.
      gm.bonusFallPosition = at.xy();
    } else if (word == "spawn") {
      gm.bonusSpawnPosition = at.xy();
    } else if (word == "clouds_exit") {
      PlaceSized(bonusCloudsExitPrefab, o.rect);
    } else if (word == "clouds_finish") {
      gm.bonusCloudsSpawn = at.xy();
    }
  }
  // This tests for an empty layer, not for the marker, so a layer that holds other bonus objects
  // needs isHiddenBonus to set the bound.
  if (bonusObjects.empty()) gm.mapBoundsMax = static_cast<float>(map.width);

  for (const auto& o : map.levelObjects("finish")) {
    // Only x comes from the map. The finish template's box is 10 tall with its centre 2.3 below
    // the origin, so at 0.8 it spans y from -6.5 to 3.5.
    Place(levelFinishPrefab, {o.rect.x, 0.8f, 0});
    gm.maxScore += 2500;
  }

  const std::pair<const char*, const eng::Template*> platforms[] = {
      {"platform_motor_big", &quadPlatofrmPrefab},   {"platform_motor", &jointPlatofrmPrefab},
      {"platform_zigzag", &zigZagPlatofrmPrefab},    {"platform_gravity", &gravityPlatofrmPrefab},
      {"platform_vertical", &verticalPlatofrmPrefab}, {"platform_vertical_multiple", &verticalMultiplePlatofrmPrefab}};
  for (const auto& [layer, t] : platforms)
    for (const auto& o : map.levelObjects(layer)) Place(*t, At(o.rect));
  for (const auto& o : map.levelObjects("platform_horizontal"))
    ObjectSetup::HorizontalPlatform(Place(horizontalPlatofrmPrefab, At(o.rect)), o.property("1"));

  gm.mapWidth = static_cast<float>(map.width);
}
