#pragma once
// Path handling for files a map refers to (external tilesets, images).
//
// References are resolved lexically against the folder of the file that
// names them and must stay inside an allowed root folder: a map may not
// reach "../../etc/passwd" or an absolute path. The check is lexical only
// (no symbolic links are followed), so the root and the map path must be
// given the same way, both relative or both absolute.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::tmx {

/// The folder part of a file path ("data/levels/a.tmx" -> "data/levels", "a.tmx" -> "").
std::string directoryOf(std::string_view file);

/// The lexically normal form with '/' separators and no trailing '/'; "" for the current folder.
std::string normalPath(std::string_view path);

/// True when `path` lies inside `root` ("" = the current folder).
bool isInside(std::string_view path, std::string_view root);

/// Joins `reference` to `baseDir` and checks it stays inside `root`. On
/// failure returns nothing and says why in `problem`, which names the
/// reference only: nothing is read from a file outside.
std::optional<std::string> resolveReference(std::string_view baseDir, std::string_view reference,
                                            std::string_view root, std::string& problem);
/// The same with several allowed folders: inside any one of them will do.
std::optional<std::string> resolveReference(std::string_view baseDir, std::string_view reference,
                                            const std::vector<std::string>& roots, std::string& problem);

}  // namespace eng::tmx
