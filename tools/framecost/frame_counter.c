/* A frame counter preloaded into the game (LD_PRELOAD) by
 * scripts/frame-cost.sh. It counts the presents (SDL_RenderPresent, or
 * SDL_UpdateWindowSurface for a window our own rasteriser draws) and reads the
 * process's CPU time (every thread, user and system) at each one. After
 * FRAME_COUNTER_WARMUP presents (default 120: the start-up and first
 * frames are left out) it keeps the CPU time and wall time of the latest
 * present, and when the process ends it writes to FRAME_COUNTER_OUT:
 *   frames=<presents after the warm-up> cpu_ms=<CPU time over them> wall_ms=<wall time over them>
 *   late=<presents more than 25 ms after the one before> longest_ms=<the longest gap>
 * At 60 frames a second a present is due every 16.7 ms; one later than a
 * frame and a half has missed its turn on the display.
 * Nothing after the last present (the report, tear-down) is counted.
 * With FRAME_COUNTER_SHOW_LATE set, each late present is named on stderr.
 *
 * With FRAME_COUNTER_PICTURE=<n>:<file.png> it also saves what the window
 * shows at present n (read back before it is shown, through the game's
 * own SDL and zlib), to compare drawing before and after a change. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef void (*PresentFn)(SDL_Renderer*);
typedef int (*UpdateSurfaceFn)(SDL_Window*);
typedef int (*OutputSizeFn)(SDL_Renderer*, int*, int*);
typedef int (*ReadPixelsFn)(SDL_Renderer*, const void*, unsigned, void*, int);
typedef int (*CompressFn)(unsigned char*, unsigned long*, const unsigned char*, unsigned long);
typedef unsigned long (*Crc32Fn)(unsigned long, const unsigned char*, unsigned);

/* SDL_PIXELFORMAT_ABGR8888: R, G, B, A bytes in memory on a little-endian machine. */
static const unsigned kRgbaBytes = 0x16762004u;

static void put32(unsigned char* p, unsigned long v) {
  p[0] = (unsigned char)(v >> 24);
  p[1] = (unsigned char)(v >> 16);
  p[2] = (unsigned char)(v >> 8);
  p[3] = (unsigned char)v;
}

static void chunk(FILE* f, Crc32Fn crc, const char* type, const unsigned char* data, unsigned long n) {
  unsigned char head[8];
  put32(head, n);
  memcpy(head + 4, type, 4);
  fwrite(head, 1, 8, f);
  if (n) fwrite(data, 1, n, f);
  unsigned long c = crc(0, head + 4, 4);
  if (n) c = crc(c, data, (unsigned)n);
  unsigned char tail[4];
  put32(tail, c);
  fwrite(tail, 1, 4, f);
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

/* A PNG of RGBA bytes, written with the zlib the game has loaded (its PNG
 * library needs it). */
static void writePng(const char* path, const unsigned char* pixels, int w, int h) {
  CompressFn compress = (CompressFn)dlsym(RTLD_DEFAULT, "compress");
  Crc32Fn crc = (Crc32Fn)dlsym(RTLD_DEFAULT, "crc32");
  if (!compress || !crc) return;
  const unsigned long rowBytes = (unsigned long)w * 4, rawBytes = (rowBytes + 1) * (unsigned long)h;
  unsigned char* raw = malloc(rawBytes);
  unsigned long packedBytes = rawBytes + rawBytes / 100 + 64;
  unsigned char* packed = malloc(packedBytes);
  FILE* f = NULL;
  if (raw && packed) {
    for (int y = 0; y < h; ++y) {
      raw[(unsigned long)y * (rowBytes + 1)] = 0; /* no filter */
      memcpy(raw + (unsigned long)y * (rowBytes + 1) + 1, pixels + (unsigned long)y * rowBytes, rowBytes);
    }
    if (compress(packed, &packedBytes, raw, rawBytes) == 0 && (f = fopen(path, "wb"))) {
      static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
      unsigned char header[13];
      put32(header, (unsigned long)w);
      put32(header + 4, (unsigned long)h);
      header[8] = 8;  /* bits per channel */
      header[9] = 6;  /* RGBA */
      header[10] = header[11] = header[12] = 0;
      fwrite(signature, 1, 8, f);
      chunk(f, crc, "IHDR", header, 13);
      chunk(f, crc, "IDAT", packed, packedBytes);
      chunk(f, crc, "IEND", NULL, 0);
      fclose(f);
    }
  }
  free(raw);
  free(packed);
}

/* What an SDL renderer's window shows, read back before it is shown. */
static void saveRendererPicture(SDL_Renderer* renderer, const char* path) {
  OutputSizeFn size = (OutputSizeFn)dlsym(RTLD_DEFAULT, "SDL_GetRendererOutputSize");
  ReadPixelsFn read = (ReadPixelsFn)dlsym(RTLD_DEFAULT, "SDL_RenderReadPixels");
  int w = 0, h = 0;
  if (!size || !read || size(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  unsigned char* pixels = malloc((unsigned long)w * 4 * (unsigned long)h);
  if (pixels && read(renderer, NULL, kRgbaBytes, pixels, w * 4) == 0) writePng(path, pixels, w, h);
  free(pixels);
}

/* The start of SDL_Surface's fields (SDL 2): flags, format, w, h, pitch, pixels. */
typedef struct {
  unsigned flags;
  void* format;
  int w, h, pitch;
  void* pixels;
} SurfaceHead;
typedef SurfaceHead* (*WindowSurfaceFn)(SDL_Window*);

/* What a window drawn into its own surface shows: 32-bit 0x??RRGGBB pixels
 * (the only layout the game draws into a window surface). */
static void saveSurfacePicture(SDL_Window* window, const char* path) {
  WindowSurfaceFn get = (WindowSurfaceFn)dlsym(RTLD_DEFAULT, "SDL_GetWindowSurface");
  SurfaceHead* s = get ? get(window) : NULL;
  if (!s || s->w <= 0 || s->h <= 0) return;
  unsigned char* pixels = malloc((unsigned long)s->w * 4 * (unsigned long)s->h);
  if (!pixels) return;
  for (int y = 0; y < s->h; ++y) {
    const unsigned* row = (const unsigned*)((const unsigned char*)s->pixels + (long)y * s->pitch);
    unsigned char* out = pixels + (unsigned long)y * (unsigned long)s->w * 4;
    for (int x = 0; x < s->w; ++x) {
      out[4 * x] = (unsigned char)(row[x] >> 16);
      out[4 * x + 1] = (unsigned char)(row[x] >> 8);
      out[4 * x + 2] = (unsigned char)row[x];
      out[4 * x + 3] = 255;
    }
  }
  writePng(path, pixels, s->w, s->h);
  free(pixels);
}

/* The picture wanted at the coming present, if any. */
static const char* pictureDue(void) {
  static long pictureAt = -1;
  static const char* picturePath;
  if (pictureAt < 0) {
    const char* want = getenv("FRAME_COUNTER_PICTURE");
    const char* colon = want ? strchr(want, ':') : NULL;
    pictureAt = colon ? atol(want) : 0;
    picturePath = colon ? colon + 1 : NULL;
  }
  return picturePath && presents + 1 == pictureAt ? picturePath : NULL;
}

/* Counts one present, after it was made. */
static void presented(void) {
  if (warmup < 0) {
    const char* w = getenv("FRAME_COUNTER_WARMUP");
    warmup = w ? atol(w) : 120;
  }
  ++presents;
  if (presents < warmup) return;
  const double wall = wallMs();
  if (presents > warmup) {
    const double gap = wall - wallLast;
    if (gap > kLateMs) {
      ++late;
      if (getenv("FRAME_COUNTER_SHOW_LATE")) fprintf(stderr, "frame counter: present %ld came %.1f ms after the one before\n", presents, gap);
    }
    if (gap > longest) longest = gap;
  }
  cpuLast = cpuMs();
  wallLast = wall;
  if (presents == warmup) {
    cpuAtWarmup = cpuLast;
    wallAtWarmup = wallLast;
  }
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static PresentFn real;
  if (!real) real = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
  const char* picture = pictureDue();
  if (picture) saveRendererPicture(renderer, picture);
  real(renderer);
  presented();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static UpdateSurfaceFn real;
  if (!real) real = (UpdateSurfaceFn)dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  const char* picture = pictureDue();
  if (picture) saveSurfacePicture(window, picture);
  const int result = real(window);
  presented();
  return result;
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
