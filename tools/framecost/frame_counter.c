/* A frame counter preloaded into the game (LD_PRELOAD) by
 * scripts/frame-cost.sh. It counts SDL_RenderPresent calls and reads the
 * process's CPU time (every thread, user and system) at each one. After
 * FRAME_COUNTER_WARMUP presents (default 120: the start-up and first
 * frames are left out) it keeps the CPU time and wall time of the latest
 * present, and when the process ends it writes to FRAME_COUNTER_OUT:
 *   frames=<presents after the warm-up> cpu_ms=<CPU time over them> wall_ms=<wall time over them>
 * Nothing after the last present (the report, tear-down) is counted. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef void (*PresentFn)(SDL_Renderer*);

static long presents;
static long warmup = -1;
static double cpuAtWarmup, wallAtWarmup, cpuLast, wallLast;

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
  real(renderer);
  ++presents;
  if (presents < warmup) return;
  cpuLast = cpuMs();
  wallLast = wallMs();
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
  fprintf(f, "frames=%ld cpu_ms=%.3f wall_ms=%.3f\n", presents - warmup, cpuLast - cpuAtWarmup, wallLast - wallAtWarmup);
  fclose(f);
}
