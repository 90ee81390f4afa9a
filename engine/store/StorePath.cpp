/*
 * Picks the path of the settings file from environment variables, without creating folders or
 * checking that anything exists there.
 */
#include "engine/store/StorePath.h"

#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string defaultStorePath(std::string_view appFolder) {
  if (std::string explicitPath = env("WOB_STORE"); !explicitPath.empty()) return explicitPath;
  std::filesystem::path dataHome = env("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so this covers the missing and
  // the relative case.
  if (!dataHome.is_absolute()) {
    const std::string home = env("HOME");
    if (home.empty()) return "./" + std::string(appFolder) + "-settings.db";
    dataHome = std::filesystem::path(home) / ".local" / "share";
  }
  return (dataHome / std::string(appFolder) / "settings.db").string();
}

}  // namespace eng
