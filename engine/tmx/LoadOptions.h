#pragma once
// How the map loader may reach files and how large a map it accepts.
//
// The limits are checked against what a file claims before anything is
// allocated for it, so a small hostile file cannot make the loader reserve
// gigabytes. They are far above any level of the game (a few thousand cells
// per layer); tests lower them to reach the checks cheaply.
#include "engine/tmx/FileAccess.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng::tmx {

struct Limits {
  int maxSide = 100000;                  // tiles along one side of a layer or chunk
  std::int64_t maxLayerCells = 1 << 24;  // cells in one tile layer
  std::int64_t maxMapCells = 1 << 25;    // cells in all tile layers together
  std::size_t maxFileBytes = 64u << 20;  // any one file: map, tileset, template
  int maxDepth = 32;                     // nesting of group layers and of class properties
  std::int64_t maxObjects = 100000;      // map objects and tile collision shapes, all files together
  std::int64_t maxProperties = 1000000;  // properties, all owners and files together
  std::int64_t maxObjectBytes = 64 << 20;  // text, names and points held by the objects
};

struct LoadOptions {
  /// Every file a map refers to must lie in this folder; "" = the map's own
  /// folder. The game passes its data root, since levels and tilesets live
  /// in sibling folders below it.
  std::string root;
  /// Further folders files may come from (the game's data folder, for a
  /// map kept elsewhere that uses the game's tilesets).
  std::vector<std::string> alsoAllowed;
  /// Where files come from; null = the disk.
  const FileAccess* files = nullptr;
  Limits limits;
};

}  // namespace eng::tmx
