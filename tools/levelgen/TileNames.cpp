/*
 * Turns a tileset's XML into a map from tile name to id. The first problem fills the error and
 * returns with the names unset, so callers get either the complete map or a message.
 */
#include "tools/levelgen/TileNames.h"

#include "engine/core/Log.h"

#include <pugixml.hpp>

namespace levelgen {

std::optional<std::uint32_t> TileNames::find(std::string_view name) const {
  const auto it = ids_.find(name);
  if (it == ids_.end()) return std::nullopt;
  return it->second;
}

TileNamesResult readTileNames(std::string_view tsxText, const std::string& file) {
  TileNamesResult result;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(tsxText.data(), tsxText.size());
  if (!parsed) {
    result.error = eng::cat(file, ": ", parsed.description());
    return result;
  }
  const pugi::xml_node tileset = doc.child("tileset");
  if (!tileset) {
    result.error = eng::cat(file, ": no <tileset> element");
    return result;
  }
  TileNames names;
  for (pugi::xml_node tile : tileset.children("tile")) {
    const std::string name = tile.child("properties").find_child_by_attribute("property", "name", "name")
                                 .attribute("value").as_string();
    // Missing pugixml nodes and attributes read as empty, so a tile without the property ends up
    // here and is skipped.
    if (name.empty()) continue;
    // Must run before add(), which would silently overwrite the earlier id.
    if (names.find(name)) {
      result.error = eng::cat(file, ": tile name '", name, "' is used twice");
      return result;
    }
    names.add(name, tile.attribute("id").as_uint());
  }
  result.names = std::move(names);
  return result;
}

}  // namespace levelgen
