#pragma once
// The whole art build as one call: text sources and painters in, the files
// the game loads out (as bytes in memory, keyed by path under data/).
#include <map>
#include <string>

#include "tools/artgen/Sprite.h"

namespace art {

using FileSet = std::map<std::string, std::string>;

/// Reads every .art file under `sourceDir` (sorted by path) and runs the
/// painters. Throws ArtError or std::runtime_error on bad sources.
SpriteBook loadArt(const std::string& sourceDir);

/// Atlas pages, sprites.json, tileset, backgrounds and icons.
FileSet buildData(const SpriteBook& book);
/// Only tiles/wobbleton.tsx and tiles/wobbleton.png (the committed copy).
FileSet buildTiles(const SpriteBook& book);

/// Writes each file under `dir`, creating folders; unchanged files are not
/// rewritten (keeps timestamps for the build system).
void writeFiles(const FileSet& files, const std::string& dir);

}  // namespace art
