#pragma once
// In-memory maps for the TMX reader's tests: a level file at
// "data/levels/test.tmx" read with the root "data", an external tileset at
// "data/tiles/ground.tsx" (8 tiles, margin 1, spacing 2) used from gid 1 and
// an embedded 2x2 set "items" from gid 9.
#include "engine/tmx/Compression.h"
#include "engine/tmx/FileAccess.h"
#include "engine/tmx/Loader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tmxtest {

inline constexpr const char* kMapPath = "data/levels/test.tmx";

/// A <data> element holding `gids` in the given encoding ("", "csv", "base64").
std::string dataXml(const std::vector<std::uint32_t>& gids, int width, std::string_view encoding,
                    eng::tmx::Compression compression = eng::tmx::Compression::None);

/// Base64 text of the gids, little-endian, compressed as asked.
std::string packGids(const std::vector<std::uint32_t>& gids, eng::tmx::Compression compression);

/// The two tilesets' references, as a map holds them.
std::string tilesetsXml();

/// A whole map: `<map ... attributes>` + tilesets + `body`.
std::string mapXml(std::string_view body, std::string_view attributes = R"(width="4" height="3")");

/// A 4x3 map with one tile layer named "ground" holding `data`.
std::string layerMap(std::string_view data);

/// The external tileset, its images and any extra files.
eng::tmx::MemoryFiles files();

/// Loads `text` as kMapPath with the root "data" and the fixture files.
eng::tmx::LoadResult load(std::string_view text, eng::tmx::LoadOptions options = {});
eng::tmx::LoadResult load(std::string_view text, const eng::tmx::MemoryFiles& files,
                          eng::tmx::LoadOptions options = {});

}  // namespace tmxtest
