#pragma once
// GameManager: the one record through which the whole game shares the
// state of the running game and of the level being played.
//
// A plain object, not a scene object: created on first use, never
// destroyed, so what the menu writes (the chosen level) is read in the
// game scene and what a level writes before a reload (the checkpoint) is
// read after it. It holds handles to the live player, interface and music
// behaviours, which each write their own reference when their scene
// starts; handles of an unloaded scene read as empty.
#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/Enums.h"

namespace eng {
struct Sprite;
class AudioClip;
}  // namespace eng

class PlayerController;
class GameMenusController;
class GameMusicManager;

class GameManager {
 public:
  static GameManager& Instance();

  /// Prepares a fresh attempt: mapBoundsMin = 0, score = 0, no checkpoint.
  /// Coins, the current level, maxScore and the checkpoint fields stay.
  void Reset();

  float mapBoundsMin = 0;
  float mapBoundsMax = 0;
  float bonusMapPosition = 0;
  float mapWidth = 0;
  float cameraWidth = 0;
  eng::Handle<eng::GameObject> player;
  eng::Handle<eng::GameObject> GameGUICanvas;
  eng::Handle<PlayerController> playerController;
  Enums::BonusLevelType BonusLevelType = Enums::BonusLevelType::Underground;
  eng::Vec2 bonusFallPosition;
  eng::Vec2 bonusSpawnPosition;
  eng::Vec2 bonusCloudsSpawn;
  int CurrentLevel = 1;
  eng::Handle<GameMenusController> gameMenusController;
  eng::Handle<eng::GameObject> loadingGUIMenu;
  bool canSlideWorlds = true;
  bool firstStart = true;
  const eng::Sprite* menusBackSprite = nullptr;
  eng::Handle<eng::GameObject> gameCoinsObject;
  eng::Handle<eng::GameObject> storeCoinsObject;
  eng::Handle<GameMusicManager> MusicManager;
  /// Play has begun: the get-ready screen closed for the first time.
  bool gameStarted = false;
  bool checkpointReached = false;
  eng::Vec2 checkpointPosition;
  float checkpointMaxMapBounds = 0;
  float checkpointMinMapBounds = 0;
  bool checkpointExitedBonus = false;
  bool checkpointIsSwimming = false;
  /// The player's speed at the checkpoint. Kept with the snapshot; a
  /// respawn starts at walking speed all the same (the run button is not
  /// held when the level restarts).
  float checkpointMovementVelocity = 0;
  std::array<const eng::Sprite*, 2> checkpointBackgroundSprites{};
  int scoreCheckpoint = 0;
  std::shared_ptr<const eng::AudioClip> audioClipCheckpoint;
  int maxScore = 0;
  int score = 0;
  int coins = 0;

  /// Puts the record back to its first-use values (tests and tools only;
  /// the game never calls it).
  static void ResetForTests();

 private:
  GameManager() = default;
};
