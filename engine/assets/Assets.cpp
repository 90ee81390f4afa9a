/*
 * Turns relative asset names into paths under one data folder and reads the files there.
 * readFile() goes through open(), open() through resolve(), and resolve() joins the data root to
 * what normalize() returns, so every read passes the same path check. The root is looked up on
 * each call, so a change made by setDataRoot() applies from the next path on.
 */
#include "engine/assets/Assets.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

std::string g_root;  // set by setDataRoot(); empty = default

// An empty path stays empty rather than becoming "/", so setDataRoot("") brings back the default.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path;
}

std::string defaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("WOB_DATA"); env && *env) return withSlash(env);
  std::string root;
  // SDL may return null here; the root is then "data/" relative to the working directory.
  if (char* base = SDL_GetBasePath()) {
    root = base;
    SDL_free(base);
  }
  return withSlash(root) + "data/";
}

}  // namespace

void Assets::setDataRoot(std::string path) { g_root = withSlash(std::move(path)); }

std::string Assets::dataRoot() { return g_root.empty() ? defaultRoot() : g_root; }

// Works on the text alone and never looks at the disk: "a/../b//./c.png" gives "b/c.png", while
// "a/../../b" is refused because its second ".." has nothing left to remove.
std::optional<std::string> Assets::normalize(std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return std::nullopt;
  if (relative.size() >= 2 && relative[1] == ':') return std::nullopt;  // a drive letter
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  // Names such as "." or "a/.." leave no part and are refused.
  if (parts.empty()) return std::nullopt;
  std::string out;
  for (std::string_view p : parts) {
    if (!out.empty()) out += '/';
    out += p;
  }
  return out;
}

std::optional<std::string> Assets::resolve(std::string_view relative) {
  auto clean = normalize(relative);
  if (!clean) {
    logWarning("Assets: refused path \"", relative, "\"");
    return std::nullopt;
  }
  return dataRoot() + *clean;
}

// The caller owns the returned handle and has to close it; null means refused or not opened.
SDL_RWops* Assets::open(std::string_view relative) {
  auto path = resolve(relative);
  if (!path) return nullptr;
  SDL_RWops* rw = SDL_RWFromFile(path->c_str(), "rb");
  if (!rw) logWarning("Assets: cannot open ", *path, ": ", SDL_GetError());
  return rw;
}

std::optional<std::string> Assets::readFile(std::string_view relative) {
  SDL_RWops* rw = open(relative);
  if (!rw) return std::nullopt;
  std::string data;
  char buffer[16384];
  // Reads until SDL gives 0 bytes, so the size need not be known. An empty file gives an empty
  // string, not nullopt.
  for (;;) {
    std::size_t n = SDL_RWread(rw, buffer, 1, sizeof buffer);
    if (n == 0) break;
    data.append(buffer, n);
  }
  SDL_RWclose(rw);
  return data;
}

}  // namespace eng
