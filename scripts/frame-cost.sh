#!/usr/bin/env bash
# The CPU the game costs per frame in a 1280x720 window: each run starts the
# game under a virtual display (Xvfb), where the only OpenGL is Mesa's
# software one (llvmpipe) and so the game draws with its own rasteriser
# (-d gpu: through llvmpipe), sound off, on one level or the menu, plays a fixed number of
# frames with a scripted input (walk right, jump now and then, Enter for the
# hints), and reads the process's CPU time (all threads) from a frame
# counter preloaded into it (tools/framecost/frame_counter.c). The first
# frames (start-up, first uploads) are left out.
#
#   scripts/frame-cost.sh [-b GAME_BINARY] [-f FRAMES] [-w WARMUP] [-j JOBS] [-p N:DIR] [-d auto|gpu|software]
#                         [LEVEL|menu|all ...]
#
# -p N:DIR also saves what the window shows at present N as DIR/LEVEL.png
# (to compare the drawing of two builds pixel for pixel).
# -d chooses what the window draws with (the game's --draw): by default
# the game's own choice, which on this machine (OpenGL only as llvmpipe)
# is its own rasteriser; gpu makes it draw through OpenGL all the same.
#
# Prints one line per run: level, ms of CPU per frame, frames counted,
# frames per second reached, presents that missed their turn (more than
# 25 ms after the one before) and the longest gap, the last frame's
# overdraw, the renderer used and the rasteriser threads it drew with.
#
# The game chooses llvmpipe's thread count itself (engine/platform/
# RasterThreads.h: one per full-HD screen of the largest display, so one
# here); LP_NUM_THREADS set when calling this script wins, to compare.
# Defaults: build/release/wobbleton, 600 frames after 120 of warm-up,
# one run at a time, level 1.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/release/wobbleton"
frames=600
warmup=120
jobs=1
picture=""
draw=auto
while getopts "b:f:w:j:p:d:" opt; do
  case "$opt" in
    b) game="$OPTARG" ;;
    f) frames="$OPTARG" ;;
    w) warmup="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    p) picture="$OPTARG" ;;
    d) draw="$OPTARG" ;;
    *) sed -n '2,30p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ -x "$game" ]] || { echo "frame-cost: no game binary at $game" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "frame-cost: xvfb-run is missing (scripts/setup.sh installs it)" >&2; exit 2; }

targets=()
for t in "${@:-1}"; do
  if [[ "$t" == all ]]; then targets+=($(seq 1 80)); else targets+=("$t"); fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shim="$work/frame_counter.so"
cc -O2 -shared -fPIC -o "$shim" "$root/tools/framecost/frame_counter.c" -ldl

total=$((frames + warmup))
{
  echo "5 press Right"
  for ((f = 60; f < total; f += 70)); do
    echo "$f press Space"
    echo "$((f + 18)) release Space"
  done
  for ((f = 200; f < total; f += 200)); do
    echo "$f press Enter"
    echo "$((f + 2)) release Enter"
  done
} > "$work/input.txt"

run_one() {
  local t="$1" args=() snap=""
  [[ "$t" != menu ]] && args=(--level "$t")
  [[ -n "$picture" ]] && snap="${picture%%:*}:${picture#*:}/$t.png"
  # No audio driver by that name: the game runs silent, with no mixer thread.
  SDL_AUDIODRIVER=off LIBGL_ALWAYS_SOFTWARE=1 \
    FRAME_COUNTER_WARMUP="$warmup" FRAME_COUNTER_OUT="$work/count$t.txt" FRAME_COUNTER_PICTURE="$snap" LD_PRELOAD="$shim" \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" "${args[@]}" --draw "$draw" --size 1280x720 --frames "$total" --input "$work/input.txt" \
    --store "$work/store$t.db" --report "$work/report$t.json" --log "$work/log$t.txt" >/dev/null 2>&1 || true
  local line renderer overdraw threads
  line="$(cat "$work/count$t.txt" 2>/dev/null || echo "frames=0 cpu_ms=0 wall_ms=0 late=0 longest_ms=0")"
  renderer="$(sed -n 's/.*renderer: //p' "$work/log$t.txt" 2>/dev/null | head -1)"
  threads="$(sed -n 's/.*software rasteriser threads: \([0-9]*\).*/\1/p' "$work/log$t.txt" 2>/dev/null | head -1)"
  overdraw="$(sed -n 's/.*"overdraw": \([0-9.]*\).*/\1/p' "$work/report$t.json" 2>/dev/null | head -1)"
  awk -v t="$t" -v r="${renderer:-?}" -v o="${overdraw:-?}" -v th="${threads:-?}" '{
      split($1, a, "="); split($2, b, "="); split($3, c, "="); split($4, d, "="); split($5, e, "=");
      n = a[2]; cpu = b[2]; wall = c[2];
      printf "%-6s %8.2f ms/frame  %5d frames  %5.1f fps  %3d late %6.1f ms  overdraw %-6s %s x%s\n", t, n ? cpu / n : 0, n, wall ? n * 1000 / wall : 0, d[2], e[2], o, r, th
    }' <<<"$line"
}
export -f run_one
export game frames warmup total work shim picture draw

printf "%-6s %17s  %12s  %9s  %17s  %-15s %s\n" "level" "CPU per frame" "counted" "rate" "missed, longest" "last frame" "renderer"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}
