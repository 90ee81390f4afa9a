#pragma once
// Reads map objects (internal to the loader), including objects made from
// template files, whose stored attributes the instance overrides.
#include "engine/tmx/Object.h"
#include "engine/tmx/XmlReader.h"

#include <vector>

namespace eng::tmx {

struct Map;

/// Reads one <object>. With `map` (its tilesets already read), a tile
/// object's gid is checked and an unsized tile object gets its tile's size;
/// collision shapes inside a tileset pass null.
Object readObject(Context& c, pugi::xml_node node, const Map* map);

/// Every <object> child of `group`.
std::vector<Object> readObjects(Context& c, pugi::xml_node group, const Map* map);

}  // namespace eng::tmx
