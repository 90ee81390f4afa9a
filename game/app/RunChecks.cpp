/*
 * Tries out the files a run will need and returns the first problem as a message, or an empty
 * string when there is none. Level map, store, input and output files are checked in that order,
 * and the filesystem calls take an error_code so that a failure there doesn't throw.
 */
#include "game/app/RunChecks.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/app/Options.h"

namespace {

namespace fs = std::filesystem;

// A file the run writes: it must not be a folder, and it must open for
// appending (nothing already in it is lost). A file made only for the test
// is removed again.
std::string writable(const char* option, const std::string& path) {
  // For --report a dash means stdout, so there is no file to try.
  if (path.empty() || path == "-") return {};
  std::error_code ec;
  if (fs::is_directory(path, ec)) return eng::cat(option, " ", path, ": is a folder, not a file");
  // symlink_status looks at the link itself, so a link whose target is missing counts as existing
  // and isn't removed after the test.
  const bool existed = fs::exists(fs::symlink_status(path, ec));
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return eng::cat(option, " ", path, ": cannot be written (", std::strerror(errno), ")");
  std::fclose(f);
  if (!existed) fs::remove(path, ec);
  return {};
}

std::string readable(const char* option, const std::string& path) {
  if (path.empty()) return {};
  std::error_code ec;
  if (fs::is_directory(path, ec)) return eng::cat(option, " ", path, ": is a folder, not a file");
  if (!std::ifstream(path, std::ios::binary)) return eng::cat(option, " ", path, ": cannot be read");
  return {};
}

}  // namespace

std::string CheckRunFiles(const Options& o, const std::string& storePath) {
  // With --map the given file is played instead, so the level's own map needn't exist.
  if (o.level > 0 && o.mapFile.empty()) {
    const std::string relative = eng::cat("levels/level", o.level, ".tmx");
    const auto path = eng::Assets::resolve(relative);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
      return eng::cat("--level ", o.level, ": there is no such level (", relative, " is not in ",
                      eng::Assets::dataRoot(), ")");
  }
  std::error_code ec;
  if (fs::is_directory(storePath, ec))
    return eng::cat("the settings store ", storePath, " is a folder; name a file in it instead");
  // All five checks run while this list is built, before the loop picks the first message.
  for (const std::string& problem :
       {readable("--input", o.inputFile), writable("--log", o.logFile), writable("--trace", o.traceFile),
        writable("--report", o.reportFile), writable("--screenshot", o.screenshot)}) {
    if (!problem.empty()) return problem;
  }
  return {};
}
