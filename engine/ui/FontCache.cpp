/*
 * Keeps each opened font under its path, size and outline until exit. The cache owns the fonts, so
 * callers must not close them.
 */
#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"

namespace eng {

namespace {

class Fonts {
 public:
  ~Fonts() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : open_)
      if (font) TTF_CloseFont(font);
    if (started_) TTF_Quit();
  }
  TTF_Font* get(const std::string& path, int size, int outline) {
    const auto key = std::make_tuple(path, size, outline);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (!started_) {
      if (TTF_Init() != 0) {
        logError("cannot start SDL_ttf: ", TTF_GetError());
        return open_[key] = nullptr;
      }
      started_ = true;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f && failed_.insert(path).second) logError("cannot open font ", path, ": ", TTF_GetError());
    // The outline is a setting of the font itself, which is why it belongs to the key.
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    // Failures are stored as null too, so the same key is not tried again.
    return open_[key] = f;
  }

 private:
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
  std::set<std::string> failed_;
  bool started_ = false;
};

}  // namespace

TTF_Font* fontFor(const std::string& path, int pixelSize, int outline) {
  static Fonts fonts;
  return fonts.get(path, pixelSize < 1 ? 1 : pixelSize, outline < 0 ? 0 : outline);
}

}  // namespace eng
