#pragma once
// The start-up scene: the services that live for the whole run (global
// configuration, remote configuration and its client, the advertising
// facade, the level manager) and the start-up overlay, which opens
// `firstScene` ("MenuScene") once the configuration has loaded and consent
// is answered.
#include <string>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class SceneFaded;

void BuildStartupScene(eng::Engine& engine, const std::string& firstScene = "MenuScene");
/// The start-up and loading overlay on its own (it stays over every scene
/// load), as the start-up scene builds it.
SceneFaded& BuildSceneFader(eng::Engine& engine);
