#pragma once
// What every game benchmark needs once per program: a quiet log, the data
// root, the game's sprites and clips, and a settings store of its own in
// the temporary folder, used through Prefs.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Prefs.h"
#include "game/level/GameAssets.h"

struct BenchGameSetup {
  explicit BenchGameSetup(const std::string& storeName) {
    eng::setLogQuiet(true);
    eng::Assets::setDataRoot(WOB_DATA_DIR);
    GameAssets::Get().Load(WOB_DATA_DIR);
    path = (std::filesystem::temp_directory_path() / storeName).string();
    store = eng::SettingsStore::open(path);
    Prefs::Use(store.get());
  }
  std::string path;
  std::unique_ptr<eng::SettingsStore> store;
};
