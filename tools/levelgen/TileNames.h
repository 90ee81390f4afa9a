#pragma once
// The tile names of a tileset: every tile the art tool writes carries a
// string property "name" ("world1/ground_t"); sketches refer to tiles by
// that name, the map stores the tile's id.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace levelgen {

class TileNames {
 public:
  void add(std::string name, std::uint32_t id) { ids_[std::move(name)] = id; }
  /// The tile's id within its tileset, or nothing for an unknown name.
  std::optional<std::uint32_t> find(std::string_view name) const;
  std::size_t size() const { return ids_.size(); }

 private:
  std::map<std::string, std::uint32_t, std::less<>> ids_;
};

struct TileNamesResult {
  std::optional<TileNames> names;
  std::string error;
  explicit operator bool() const { return names.has_value(); }
};

/// Reads the names from a tileset file's text (.tsx); `file` names it in messages.
TileNamesResult readTileNames(std::string_view tsxText, const std::string& file);

}  // namespace levelgen
