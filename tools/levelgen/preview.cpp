// levelpreview: draws a level map with its objects marked, to check it by eye.
//   levelpreview MAP.tmx OUT.png [PIXELS_PER_TILE]
// The map's tileset is looked up in the folder above the map's folder
// (data/levels/x.tmx -> data/tiles/...), as the game does.
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/tmx/Loader.h"
#include "tools/levelgen/LevelPreview.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    eng::logError("usage: levelpreview MAP.tmx OUT.png [PIXELS_PER_TILE]");
    return 1;
  }
  const std::string mapPath = argv[1];
  const int pixels = argc == 4 ? std::max(1, std::atoi(argv[3])) : 16;
  eng::tmx::LoadOptions options;
  options.root = std::filesystem::path(mapPath).parent_path().parent_path().string();
  const auto result = eng::tmx::loadMap(mapPath, options);
  if (!result) {
    eng::logError(result.error);
    return 1;
  }
  const std::string problem = levelgen::writePreview(*result.map, pixels, argv[2]);
  if (!problem.empty()) {
    eng::logError(problem);
    return 1;
  }
  return 0;
}
