/*
 * Renames a plain file to a UTC-stamped free name in the same folder, then takes its SQLite
 * companions along. The main file goes first: if its rename fails, the companions stay where they
 * are.
 */
#include "engine/store/MoveAside.h"

#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Looks at the path itself without following links, so a dangling link counts as taken too.
bool taken(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

MoveAsideResult moveAside(const std::string& path) {
  MoveAsideResult result;
  std::error_code ignored;
  if (!fs::is_regular_file(fs::symlink_status(path, ignored))) {
    result.error = "not a plain file";  // folders and links are never renamed
    return result;
  }
  const std::string base = cat(path, ".corrupt-", utcStamp());
  result.aside = base;
  // If the stamped name and its "-2" form are both in use, the loop ends at "-3".
  for (int n = 2; taken(result.aside); ++n) result.aside = cat(base, "-", n);

  std::error_code error;
  fs::rename(path, result.aside, error);
  if (error) {
    result.error = error.message();
    return result;
  }
  result.ok = true;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::string companion = path + suffix;
    if (!taken(companion)) continue;
    fs::rename(companion, result.aside + suffix, error);
    if (error) fs::remove(companion, error);  // must not stay next to a new file
  }
  return result;
}

}  // namespace eng
