// artgen: turns the text sprites and painters into the files the game loads.
//
//   artgen --src assets/art --out build/data          atlas, index, tiles, backgrounds, icons
//   artgen --src assets/art --tiles data/tiles        only the tileset (the committed copy)
//   artgen --src assets/art --sheet sheet.png --level level.png [--groups dir]
//   artgen --src assets/art --closeup player/normal --closeup-scale 4 --closeup-file x.png
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tools/artgen/ArtBuild.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/MockLevel.h"
#include "tools/artgen/PngWriter.h"

int main(int argc, char** argv) {
  std::string src, out, tiles, sheet, level, groups, closeUp, closeUpFile = "closeup.png";
  int closeUpScale = 4, screen = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], val = argv[i + 1];
    if (key == "--src") src = val;
    else if (key == "--out") out = val;
    else if (key == "--tiles") tiles = val;
    else if (key == "--sheet") sheet = val;
    else if (key == "--level") level = val;
    else if (key == "--groups") groups = val;
    else if (key == "--closeup") closeUp = val;
    else if (key == "--screen") screen = std::stoi(val);
    else if (key == "--closeup-file") closeUpFile = val;
    else if (key == "--closeup-scale") closeUpScale = std::stoi(val);
    else {
      eng::logError("artgen: unknown option ", key);
      return 2;
    }
  }
  if (src.empty()) {
    eng::logError("artgen: --src is required");
    return 2;
  }
  try {
    art::SpriteBook book = art::loadArt(src);
    if (!out.empty()) art::writeFiles(art::buildData(book), out);
    if (!tiles.empty()) {
      art::FileSet flat;  // the committed copy keeps the two files side by side
      for (const auto& [path, bytes] : art::buildTiles(book)) flat[std::filesystem::path(path).filename().string()] = bytes;
      art::writeFiles(flat, tiles);
    }
    auto single = [](const std::string& path, const art::Image& img) {
      std::filesystem::path p(path);
      art::writeFiles({{p.filename().string(), art::encodePng(img)}}, p.parent_path().empty() ? "." : p.parent_path().string());
    };
    if (!sheet.empty()) single(sheet, art::contactSheet(book));
    if (!level.empty()) single(level, screen >= 0 ? art::mockScreen(book, screen) : art::mockLevels(book));
    if (!closeUp.empty()) single(closeUpFile, art::closeUp(book, closeUp, closeUpScale));
    if (!groups.empty()) {
      art::FileSet files;
      for (const auto& [g, img] : art::groupSheets(book)) files[g + ".png"] = art::encodePng(img);
      art::writeFiles(files, groups);
    }
    eng::log("artgen: ", book.all().size(), " sprites");
  } catch (const std::exception& e) {
    eng::logError("artgen: ", e.what());
    return 1;
  }
  return 0;
}
