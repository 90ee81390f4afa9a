#pragma once
// The game's three scenes: the start-up scene, "MenuScene" and
// "GameScene", registered with the engine by name, and the developers' ad
// testing scene.
#include <functional>
#include <string>

namespace eng {
class Engine;
}

struct SceneSettings {
  /// A map file to play instead of the current level's own.
  std::string mapOverride;
  /// Writes one JSON line per physics step here when set.
  std::string tracePath;
  /// Called when a level cannot be built (the app decides where to go).
  std::function<void(const std::string& error)> onLevelFailed;
  /// The scene the start-up overlay opens once the services are ready.
  std::string firstScene = "MenuScene";
};

/// Name of the scene the engine loads first.
inline constexpr const char* kStartupScene = "StartupScene";

void RegisterGameScenes(eng::Engine& engine, const SceneSettings& settings);

/// Builds the game scene's objects (also used by tests).
void BuildGameScene(eng::Engine& engine, const SceneSettings& settings);
