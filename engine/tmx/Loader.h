#pragma once
// Entry points of the TMX map reader: load a map from a file, or from text
// in memory under a virtual file name (tests, maps packed into the game).
//
// Orthogonal maps as the Tiled editor writes them are supported. Nothing is
// thrown: a malformed, truncated or hostile file gives an error that names
// the file and the problem, e.g. "data/levels/level3.tmx: layer 'ground':
// zlib data inflates past the layer's 3000 tiles".
#include "engine/tmx/LoadOptions.h"
#include "engine/tmx/Map.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng::tmx {

struct LoadResult {
  std::optional<Map> map;  // set on success
  std::string error;       // set on failure
  explicit operator bool() const { return map.has_value(); }
};

/// Reads the map at `path` and every file it refers to through
/// `options.files` (the disk by default).
LoadResult loadMap(const std::string& path, const LoadOptions& options = {});

/// Reads a map from `text`. `virtualPath` names it in messages and is the
/// base its references resolve against ("data/levels/level1.tmx").
LoadResult loadMapFromString(std::string_view text, const std::string& virtualPath, const LoadOptions& options = {});

}  // namespace eng::tmx
