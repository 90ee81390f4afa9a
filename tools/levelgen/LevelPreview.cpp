/*
 * Paints a map into an SDL surface in memory and saves that as a PNG, without a window or
 * renderer. The background goes down first, then the tile layers, then the object marks in the
 * order of kMarks, so a later mark covers an earlier one. The first failure ends the work and
 * returns its message; the surfaces free themselves on every way out.
 */
#include "tools/levelgen/LevelPreview.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>

namespace levelgen {
namespace {

// A layer's objects are drawn only if kMarks has an entry with that layer's name, so a new object
// layer needs one to show up.
struct Mark {
  const char* layer;
  SDL_Color color;
  bool filled;
};

// Outlines for areas the player moves through or on; filled boxes for things.
const Mark kMarks[] = {
    {"physics", {40, 220, 40, 255}, false},
    {"trap", {255, 40, 40, 255}, false},
    {"enemies_obstacles", {160, 160, 160, 255}, false},
    {"coins", {255, 220, 0, 255}, true},
    {"enemies", {230, 0, 230, 255}, true},
    {"bonus_blocks", {255, 140, 0, 255}, true},
    {"destroyable_blocks", {170, 90, 40, 255}, true},
    {"hidden_blocks", {255, 140, 0, 255}, false},
    {"player", {40, 90, 255, 255}, true},
    {"checkpoint", {0, 255, 160, 255}, true},
    {"finish", {255, 255, 255, 255}, true},
    {"hidden_bonus_level", {0, 230, 255, 255}, false},
    {"trampoline", {255, 90, 160, 255}, true},
    {"platform_horizontal", {120, 255, 255, 255}, true},
    {"platform_vertical", {120, 255, 255, 255}, true},
    {"JumpTutorial", {255, 255, 255, 255}, false},
    {"SitTutorial", {255, 255, 255, 255}, false},
    {"JumpBlockTutorial", {255, 255, 255, 255}, false},
    {"JumpMonsterTutorial", {255, 255, 255, 255}, false},
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The lines are one pixel thick and lie inside r: with y 10 and height 16 the bottom line is at
// row 25, not 26.
void outline(SDL_Surface* s, SDL_Rect r, Uint32 color) {
  const SDL_Rect sides[] = {{r.x, r.y, r.w, 1}, {r.x, r.y + r.h - 1, r.w, 1}, {r.x, r.y, 1, r.h}, {r.x + r.w - 1, r.y, 1, r.h}};
  for (const SDL_Rect& side : sides) SDL_FillRect(s, &side, color);
}

}  // namespace

std::string writePreview(const eng::tmx::Map& map, int tilePixels, const std::string& outPath) {
  if (IMG_Init(IMG_INIT_PNG) == 0) return eng::cat("cannot start the PNG codec: ", IMG_GetError());
  Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, map.width * tilePixels, map.height * tilePixels, 32,
                                                SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
  if (!canvas) return eng::cat("cannot make a picture: ", SDL_GetError());
  SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 110, 170, 230, 255));

  // Pictures by path, so a file that serves many tiles is loaded once and stays loaded until the
  // map is drawn.
  std::map<std::string, Surface> images;
  for (const eng::tmx::Layer* layer : map.tileLayers())
    for (int y = 0; y < layer->tiles.height; ++y)
      for (int x = 0; x < layer->tiles.width; ++x) {
        const eng::tmx::TileRef t = map.cell(*layer, x, y);
        if (t.empty() || !t.image) continue;
        auto it = images.find(t.image->path);
        if (it == images.end()) {
          Surface loaded(IMG_Load(t.image->path.c_str()), SDL_FreeSurface);
          if (!loaded) return eng::cat(t.image->path, ": ", IMG_GetError());
          it = images.emplace(t.image->path, std::move(loaded)).first;
        }
        SDL_Rect from{t.source.x, t.source.y, t.source.width, t.source.height};
        // A layer's cells count from its own origin: column 2 with originX 16 at 8 pixels per tile
        // lands at pixel 144. The source rectangle is scaled to the tile size.
        SDL_Rect to{(x + layer->tiles.originX) * tilePixels, (y + layer->tiles.originY) * tilePixels, tilePixels,
                    tilePixels};
        SDL_BlitScaled(it->second.get(), &from, canvas.get(), &to);
      }

  for (const Mark& mark : kMarks)
    for (const eng::tmx::LevelObject& o : map.levelObjects(mark.layer)) {
      // At least 2 pixels each way keeps tiny or zero-sized objects visible: 0.1 tiles at 8 pixels
      // would truncate to 0.
      const SDL_Rect r{int(o.rect.x * tilePixels), int(o.rect.y * tilePixels),
                       std::max(2, int(o.rect.w * tilePixels)), std::max(2, int(o.rect.h * tilePixels))};
      const Uint32 c = SDL_MapRGBA(canvas->format, mark.color.r, mark.color.g, mark.color.b, mark.color.a);
      if (mark.filled) {
        // The fill covers only the middle half, leaving a ring of the tile picture visible inside
        // the outline: a 16-pixel box at 32 gets an 8-pixel fill at 36.
        const SDL_Rect inner{r.x + r.w / 4, r.y + r.h / 4, std::max(1, r.w / 2), std::max(1, r.h / 2)};
        SDL_FillRect(canvas.get(), &inner, c);
      }
      outline(canvas.get(), r, c);
    }
  if (IMG_SavePNG(canvas.get(), outPath.c_str()) != 0) return eng::cat(outPath, ": ", IMG_GetError());
  return "";
}

}  // namespace levelgen
