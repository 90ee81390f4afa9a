// empty_window: the yardstick for the game's memory in a window. Opens a
// window with the same SDL renderer the game asks for, clears it and
// shows it for a number of frames, and nothing else: what this process
// holds at its peak is what SDL, the windowing system and the GL driver
// cost before the game draws anything. With --quad it also draws one small
// blended texture each frame, as every game frame does: a software GL
// driver compiles its drawing code then, which costs memory of its own.
// The window is set up as the game's is (a colour-only framebuffer, the
// same number of software rasteriser threads), so the two compare alike.
//   empty_window [--size WxH] [--frames N] [--quad]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/RasterThreads.h"

int main(int argc, char** argv) {
  int width = 1280, height = 720, frames = 300;
  bool quad = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quad") == 0) {
      quad = true;
    } else if (i + 1 < argc && std::strcmp(argv[i], "--size") == 0) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
    } else if (i + 1 < argc && std::strcmp(argv[i], "--frames") == 0) {
      frames = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: empty_window [--size WxH] [--frames N] [--quad]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  int displayW = 0, displayH = 0;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(i, &mode) == 0 && mode.w * mode.h > displayW * displayH) {
      displayW = mode.w;
      displayH = mode.h;
    }
  }
  eng::applyRasterThreads(eng::rasterThreadsFor(displayW, displayH));
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* texture = nullptr;
  if (quad) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 200, 60, 200));
    texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  for (int f = 0; f < frames; ++f) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 90, 170, 230, 255);
    SDL_RenderClear(renderer);
    if (texture) {
      const SDL_Rect at{f % (width - 64), height / 2, 64, 64};
      SDL_RenderCopy(renderer, texture, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
