#pragma once
// TileMapBuilder: turns a map's tile layers into scene objects under a
// parent — one TileLayerRenderer per visible tile layer, and static box
// colliders, with the tag the game gives them, for the collision
// rectangles the tileset gives its tiles. The map's top edge is placed at
// world y = `top`.
#include <string>
#include <string_view>

#include "engine/tmx/LoadOptions.h"
#include "engine/tmx/Map.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace eng::tilemap {

/// Where a level path given by the game or the player is read from, as an
/// absolute path: a path that exists as given is used as it is, otherwise
/// it is taken relative to the data root.
std::string resolveDataPath(const std::string& path);

/// Reader options for a game map: files may be read anywhere under the data
/// root (levels refer to ../tiles); a map from elsewhere may read only in
/// its own folder and below, and in the data root. Layers are limited to sizes a level can
/// have (262,144 cells a layer, about a million in all).
eng::tmx::LoadOptions gameLoadOptions(const std::string& path);

/// Builds the tile layers of `map` under `parent`, tagging the tiles'
/// colliders `colliderTag`; false with `error` set when a tileset image
/// cannot be used.
bool buildTileLayers(Engine& engine, const eng::tmx::Map& map, GameObject& parent, int sortingOrder, float top,
                     std::string_view colliderTag, std::string& error);

}  // namespace eng::tilemap
