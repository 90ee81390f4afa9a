// levelgen: turns a level sketch into the TMX map the game plays.
//   levelgen SKETCH.txt TILESET.tsx OUT.tmx
// TILESET.tsx is read for its tile names; the map refers to the tileset by
// the sketch's "tileset" path (../tiles/wobbleton.tsx unless it says other).
#include <filesystem>
#include <fstream>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tools/levelgen/LevelLayout.h"
#include "tools/levelgen/Sketch.h"
#include "tools/levelgen/TileNames.h"
#include "tools/levelgen/TmxWriter.h"

namespace {

bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

int fail(const std::string& message) {
  eng::logError("levelgen: ", message);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: levelgen SKETCH.txt TILESET.tsx OUT.tmx");
  const std::string sketchPath = argv[1], tilesetPath = argv[2], outPath = argv[3];
  std::string sketchText, tilesetText;
  if (!readText(sketchPath, sketchText)) return fail(eng::cat(sketchPath, ": cannot read"));
  if (!readText(tilesetPath, tilesetText)) return fail(eng::cat(tilesetPath, ": cannot read"));

  // Included legends sit beside the sketch.
  const std::filesystem::path folder = std::filesystem::path(sketchPath).parent_path();
  const levelgen::IncludeReader reader = [&folder](const std::string& name) -> std::optional<std::string> {
    std::string text;
    if (!readText((folder / name).string(), text)) return std::nullopt;
    return text;
  };
  const levelgen::SketchResult sketch = levelgen::parseSketch(sketchText, reader);
  if (!sketch) return fail(eng::cat(sketchPath, ": ", sketch.error));
  const levelgen::TileNamesResult names = levelgen::readTileNames(tilesetText, tilesetPath);
  if (!names) return fail(names.error);
  const levelgen::LevelResult level = levelgen::layoutLevel(*sketch.sketch, *names.names);
  if (!level) return fail(eng::cat(sketchPath, ": ", level.error));

  std::ofstream out(outPath, std::ios::trunc);
  out << levelgen::writeTmx(*level.level);
  if (!out) return fail(eng::cat(outPath, ": cannot write"));
  std::string summary;
  for (const levelgen::ObjectLayer& l : level.level->layers) summary += eng::cat(" ", l.name, "=", l.objects.size());
  eng::log(outPath, ": ", level.level->width, "x", level.level->height, " tiles;", summary);
  return 0;
}
