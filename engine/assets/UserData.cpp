/*
 * Asks SDL for the per-user folder and copies the answer into a std::string, so SDL's buffer can
 * be freed before returning.
 */
#include "engine/assets/UserData.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include "engine/core/Log.h"

namespace eng {

std::string userDataPath(std::string_view appFolder) {
  if (appFolder.empty()) return {};
  char* path = SDL_GetPrefPath("", std::string(appFolder).c_str());
  if (!path) {
    logWarning("No user data folder: ", SDL_GetError());
    return {};
  }
  std::string out = path;
  SDL_free(path);
  return out;
}

}  // namespace eng
