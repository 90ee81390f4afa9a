/*
 * Turns a folder of .art sources into the files the game loads, in three stages: loadArt fills a
 * SpriteBook, buildData or buildTiles turns the book into a FileSet held in memory, and writeFiles
 * puts that set on disk. The stages share only the values handed from one to the next.
 */
#include "tools/artgen/ArtBuild.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/artgen/ArtLibrary.h"
#include "tools/artgen/AtlasPacker.h"
#include "tools/artgen/Painters.h"
#include "tools/artgen/PngWriter.h"
#include "tools/artgen/SpriteIndex.h"
#include "tools/artgen/Tileset.h"

namespace art {

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

SpriteBook loadArt(const std::string& sourceDir) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(sourceDir))
    if (e.is_regular_file() && e.path().extension() == ".art") files.push_back(e.path());
  // Directory iteration has no fixed order, yet parsing depends on it: a palette or part must be
  // parsed before a block that names it. Sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  ArtLibrary lib;
  for (const fs::path& f : files) lib.parse(readFile(f), fs::relative(f, sourceDir).string());
  SpriteBook book;
  lib.render(book);
  runPainters(lib, book);
  return book;
}

FileSet buildTiles(const SpriteBook& book) {
  TilesetFiles t = buildTileset(book);
  return {{"tiles/wobbleton.tsx", t.tsx}, {"tiles/wobbleton.png", encodePng(t.image)}};
}

FileSet buildData(const SpriteBook& book) {
  FileSet out = buildTiles(book);
  PackedAtlas atlas = packAtlas(book);
  for (size_t i = 0; i < atlas.pages.size(); ++i)
    out["atlas/atlas_" + std::to_string(i) + ".png"] = encodePng(atlas.pages[i]);
  // The index needs the finished atlas, so packing has to come first.
  out["sprites.json"] = writeSpriteIndex(book, atlas);
  for (const auto& [name, s] : book.all()) {
    if (s.target == Target::Background) out[backgroundFile(name)] = encodePng(s.image);
    if (s.target == Target::Icon) out[iconFile(name)] = encodePng(s.image);
  }
  return out;
}

void writeFiles(const FileSet& files, const std::string& dir) {
  for (const auto& [rel, bytes] : files) {
    fs::path p = fs::path(dir) / rel;
    fs::create_directories(p.parent_path());
    if (fs::exists(p) && readFile(p) == bytes) continue;
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Tested once, after the write: a stream that failed to open stays failed, so this covers both
    // cases.
    if (!out) throw std::runtime_error("cannot write " + p.string());
  }
}

}  // namespace art
