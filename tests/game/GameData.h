#pragma once
// The game's pictures and sounds, from the build's data folder, for tests
// that play shipped levels (the test target defines WOB_BUILD_DIR).
#include <string>

#include "engine/assets/Assets.h"
#include "game/level/GameAssets.h"

struct GameData {
  GameData() {
    eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
    GameAssets::Get().Load(eng::Assets::dataRoot());
  }
  ~GameData() { eng::Assets::setDataRoot(""); }
};
