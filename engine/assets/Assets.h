#pragma once
// Assets: read-only access to the game's data folder.
//
// Every file the game ships (levels, sprites, sounds) is read through here
// by a path relative to the data root, with '/' as separator. Files are
// opened with SDL_RWFromFile, so the same calls reach the files packed in
// an Android APK. Paths that are absolute or climb out of the root with
// ".." are refused: shipped data never names a file outside its folder.
//
// The data root is, in order: the folder given to setDataRoot(), the
// environment variable WOB_DATA, or "data" next to the executable.
#include <SDL_rwops.h>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Assets {
 public:
  /// Uses this folder as the data root ("" goes back to the default).
  static void setDataRoot(std::string path);
  /// The data root in use, ending in '/'. Without a known executable folder
  /// (Android) it is the relative "data/", which SDL resolves in the APK.
  static std::string dataRoot();

  /// The full path of a data file, or nothing when the path is refused.
  static std::optional<std::string> resolve(std::string_view relative);
  /// The whole file, or nothing when it is refused, missing or unreadable.
  static std::optional<std::string> readFile(std::string_view relative);
  /// An SDL stream on the file (the caller closes it), or nullptr.
  static SDL_RWops* open(std::string_view relative);

  /// The relative path with "." and inner ".." folded away, or nothing when
  /// it is absolute, empty or leaves the root.
  static std::optional<std::string> normalize(std::string_view relative);
};

}  // namespace eng
