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

void BuildStartupScene(eng::Engine& engine, const std::string& firstScene = "MenuScene");
