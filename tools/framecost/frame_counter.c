/* A frame counter preloaded into the game (LD_PRELOAD) by
 * scripts/frame-cost.sh. It counts SDL_RenderPresent calls and reads the
 * process's CPU time (every thread, user and system) at each one. After
 * FRAME_COUNTER_WARMUP presents (default 120: the start-up and first
 * frames are left out) it keeps the CPU time and wall time of the latest
 * present, and when the process ends it writes to FRAME_COUNTER_OUT:
 *   frames=<presents after the warm-up> cpu_ms=<CPU time over them> wall_ms=<wall time over them>
 *   late=<presents more than 25 ms after the one before> longest_ms=<the longest gap>
 * At 60 frames a second a present is due every 16.7 ms; one later than a
 * frame and a half has missed its turn on the display.
 * Nothing after the last present (the report, tear-down) is counted.
 *
 * With FRAME_COUNTER_PICTURE=<n>:<file.png> it also saves what the window
 * shows at present n (read back before it is shown, through the game's
 * own SDL and SDL_image), to compare drawing before and after a change. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;
typedef void (*PresentFn)(SDL_Renderer*);
typedef int (*OutputSizeFn)(SDL_Renderer*, int*, int*);
typedef SDL_Surface* (*CreateSurfaceFn)(unsigned, int, int, int, unsigned);
typedef int (*ReadPixelsFn)(SDL_Renderer*, const void*, unsigned, void*, int);
typedef int (*SavePngFn)(SDL_Surface*, const char*);
typedef void (*FreeSurfaceFn)(SDL_Surface*);

/* The start of SDL_Surface, which SDL keeps stable across its 2.x releases. */
struct SurfaceStart {
  unsigned flags;
  void* format;
  int w, h;
  int pitch;
  void* pixels;
};

/* SDL_PIXELFORMAT_ARGB8888 */
static const unsigned kArgb8888 = 0x16362004u;

static void savePicture(SDL_Renderer* renderer, const char* path) {
  OutputSizeFn size = (OutputSizeFn)dlsym(RTLD_DEFAULT, "SDL_GetRendererOutputSize");
  CreateSurfaceFn create = (CreateSurfaceFn)dlsym(RTLD_DEFAULT, "SDL_CreateRGBSurfaceWithFormat");
  ReadPixelsFn read = (ReadPixelsFn)dlsym(RTLD_DEFAULT, "SDL_RenderReadPixels");
  SavePngFn save = (SavePngFn)dlsym(RTLD_DEFAULT, "IMG_SavePNG");
  FreeSurfaceFn release = (FreeSurfaceFn)dlsym(RTLD_DEFAULT, "SDL_FreeSurface");
  int w = 0, h = 0;
  if (!size || !create || !read || !save || !release || size(renderer, &w, &h) != 0) return;
  SDL_Surface* s = create(0, w, h, 32, kArgb8888);
  if (!s) return;
  const struct SurfaceStart* p = (const struct SurfaceStart*)s;
  if (read(renderer, NULL, kArgb8888, p->pixels, p->pitch) == 0) save(s, path);
  release(s);
}

static long presents;
static long warmup = -1;
static long late;
static double cpuAtWarmup, wallAtWarmup, cpuLast, wallLast, longest;
static const double kLateMs = 25.0;

static double cpuMs(void) {
  struct rusage u;
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

static double wallMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static PresentFn real;
  if (!real) real = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (warmup < 0) {
    const char* w = getenv("FRAME_COUNTER_WARMUP");
    warmup = w ? atol(w) : 120;
  }
  static long pictureAt = -1;
  static const char* picturePath;
  if (pictureAt < 0) {
    const char* want = getenv("FRAME_COUNTER_PICTURE");
    const char* colon = want ? strchr(want, ':') : NULL;
    pictureAt = colon ? atol(want) : 0;
    picturePath = colon ? colon + 1 : NULL;
  }
  if (picturePath && presents + 1 == pictureAt) savePicture(renderer, picturePath);
  real(renderer);
  ++presents;
  if (presents < warmup) return;
  const double wall = wallMs();
  if (presents > warmup) {
    const double gap = wall - wallLast;
    if (gap > kLateMs) ++late;
    if (gap > longest) longest = gap;
  }
  cpuLast = cpuMs();
  wallLast = wall;
  if (presents == warmup) {
    cpuAtWarmup = cpuLast;
    wallAtWarmup = wallLast;
  }
}

__attribute__((destructor)) static void report(void) {
  const char* out = getenv("FRAME_COUNTER_OUT");
  if (!out || presents == 0 || presents <= warmup) return; /* also every process without a window */
  FILE* f = fopen(out, "w");
  if (!f) return;
  fprintf(f, "frames=%ld cpu_ms=%.3f wall_ms=%.3f late=%ld longest_ms=%.1f\n", presents - warmup, cpuLast - cpuAtWarmup,
          wallLast - wallAtWarmup, late, longest);
  fclose(f);
}
