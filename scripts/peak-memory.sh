#!/usr/bin/env bash
# Peak resident memory of the Release game, per level: in a 1280x720 window
# under a virtual display (Mesa's software OpenGL), and headless. Prints a
# table in MB (1 MB = 1024 KB here, as the kernel counts VmHWM in KB).
#
#   scripts/peak-memory.sh [options] [LEVEL...]     (default: every level)
#     --frames N        frames per run (default 300, five seconds of play)
#     --headless-only   skip the windowed runs
#     --window-only     skip the headless runs
#     --autoplay        the autoplayer plays, so music changes, bosses wake...
#     --breakdown       after the table, where the memory of the last windowed
#                       run went at its peak: driver code, our code, heap,
#                       other anonymous memory, file mappings
#     --game PATH       the binary (default build/release/wobbleton)
#
# Windowed tables start with two yardsticks from tools/demo's empty_window
# (built beside the game): an SDL window with the game's renderer and
# nothing drawn, and the same drawing one blended texture each frame (a
# software GL driver compiles its drawing code at the first draw, which
# costs memory of its own). What the game holds above the second is ours.
#
# The peak is the kernel's high-water mark of the game process alone
# (VmHWM in /proc/PID/status, which wait4 hands back as ru_maxrss at exit),
# not of the virtual display. Windowed runs open SDL's dummy audio driver
# unless SDL_AUDIODRIVER says otherwise, so the music is mixed as on a
# machine with sound; headless runs are silent, as --headless always is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/release/wobbleton"
frames=300
window=1
headless=1
autoplay=0
breakdown=0
levels=()
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames="$2"; shift 2 ;;
    --headless-only) window=0; shift ;;
    --window-only) headless=0; shift ;;
    --autoplay) autoplay=1; shift ;;
    --breakdown) breakdown=1; shift ;;
    --game) game="$2"; shift 2 ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) levels+=("$1"); shift ;;
  esac
done
[ -x "$game" ] || { echo "peak-memory: no game at $game (build the Release flavour first)" >&2; exit 2; }
if [ ${#levels[@]} -eq 0 ]; then
  for map in "$root"/data/levels/level*.tmx; do n="${map##*/level}"; levels+=("${n%.tmx}"); done
  IFS=$'\n' levels=($(sort -n <<<"${levels[*]}")); unset IFS
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A store with the consent question answered, as after a first start, so a
# level starts straight away.
python3 "$root/scripts/answered-store.py" "$work/store.db"

cat > "$work/measure.py" <<'PY'
import os, shutil, sys, time

game, work, frames, window, headless, autoplay, breakdown, empty = sys.argv[1:9]
levels = sys.argv[9:]
window, headless, autoplay, breakdown = (x == "1" for x in (window, headless, autoplay, breakdown))


def classify(path):
    """Which part of the process a mapping of /proc/PID/smaps belongs to."""
    name = os.path.basename(path)
    if path == "[heap]":
        return "heap (malloc arena)"
    if path.startswith("[stack"):
        return "stacks"
    if path == "" or path.startswith("["):
        return "anonymous (mmap: big mallocs, thread arenas, driver buffers)"
    if path.startswith("/dev/") or path.startswith("/memfd:") or "(deleted)" in path:
        return "shared memory (X, GL buffers)"
    if os.path.samefile(path, game) if os.path.exists(path) else False:
        return "the game's own code"
    if any(k in name for k in ("gallium", "dri", "LLVM", "glapi", "GLX", "libGL", "EGL", "libdrm", "swrast", "z3",
                               "libelf", "libsensors", "libxml", "libedit", "libffi", "libtinfo")) \
            and "SDL" not in name:
        return "GL driver and its libraries (code)"
    if ".so" in name:
        return "other shared libraries (code)"
    return "other files mapped (data)"


def smaps_breakdown(pid):
    """Resident KB per category, and per mapped file (anonymous mappings as one)."""
    parts, files = {}, {}
    path = ""
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                fields = line.split()
                if not fields:
                    continue
                if "-" in fields[0] and len(fields) >= 5 and ":" not in fields[0]:
                    path = " ".join(fields[5:]) if len(fields) > 5 else ""
                elif fields[0] == "Rss:":
                    key = classify(path)
                    parts[key] = parts.get(key, 0) + int(fields[1])
                    name = path if path.startswith("[") or not path else os.path.basename(path)
                    files[name or "[anonymous]"] = files.get(name or "[anonymous]", 0) + int(fields[1])
    except (FileNotFoundError, ProcessLookupError):
        return None
    return parts, files


# wait4 hands back the child's own high-water mark (ru_maxrss, the figure
# VmHWM shows) as it is reaped.
def run_exact(level, headless_run, args=None, snapshot=None):
    if args is None:
        args = [game, "--level", level, "--frames", frames, "--size", "1280x720", "--store", f"{work}/store{level}.db"]
        if headless_run:
            args.append("--headless")
        if autoplay:
            args.append("--autoplay")
        shutil.copy(f"{work}/store.db", f"{work}/store{level}.db")
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.dup2(devnull, 2)
        os.execve(args[0], args, env)
    best, best_rss = None, 0
    while True:
        done, status, usage = os.wait4(pid, os.WNOHANG)
        if done == pid:
            return usage.ru_maxrss, os.waitstatus_to_exitcode(status), best
        if breakdown and (snapshot if snapshot is not None else not headless_run):
            try:
                with open(f"/proc/{pid}/status") as f:
                    rss = next(int(l.split()[1]) for l in f if l.startswith("VmRSS:"))
                if rss > best_rss:
                    snap = smaps_breakdown(pid)
                    if snap:
                        best, best_rss = snap, rss
            except (FileNotFoundError, ProcessLookupError, StopIteration, ValueError):
                pass
        time.sleep(0.05)


def mb(kb):
    return f"{kb / 1024:.1f}"


yardstick = None
if window and empty:
    for label, extra in (("an empty window", []), ("a window drawing one texture", ["--quad"])):
        kb, _, snap = run_exact(None, True, [empty, "--size", "1280x720", "--frames", frames] + extra,
                                snapshot=bool(extra))
        print(f"yardstick: {mb(kb)} MB, {label}")
        yardstick = snap or yardstick
print(f"{'level':>5}  {'window MB':>9}  {'headless MB':>11}")
peaks_w, peaks_h, failed, last = [], [], [], None
for level in levels:
    w = h = "-"
    if window:
        kb, code, snap = run_exact(level, False)
        w = mb(kb)
        peaks_w.append((kb, level))
        last = snap or last
        if code != 0:
            failed.append(f"{level} (window, exit {code})")
    if headless:
        kb, code, _ = run_exact(level, True)
        h = mb(kb)
        peaks_h.append((kb, level))
        if code != 0:
            failed.append(f"{level} (headless, exit {code})")
    print(f"{level:>5}  {w:>9}  {h:>11}", flush=True)
def spread(peaks):
    """Smallest, median and largest peak of the runs, MB."""
    kbs = sorted(kb for kb, _ in peaks)
    mid = len(kbs) // 2
    median = kbs[mid] if len(kbs) % 2 else (kbs[mid - 1] + kbs[mid]) / 2
    return f"{mb(kbs[0])} / {mb(median)} / {mb(kbs[-1])} MB smallest / median / largest over {len(kbs)}"


if peaks_w:
    kb, level = max(peaks_w)
    print(f"largest in a window: {mb(kb)} MB (level {level}); {spread(peaks_w)}")
if peaks_h:
    kb, level = max(peaks_h)
    print(f"largest headless:    {mb(kb)} MB (level {level}); {spread(peaks_h)}")
if failed:
    print("runs that did not exit cleanly: " + ", ".join(failed))
if breakdown and last:
    parts, files = last
    base_parts, base_files = yardstick if yardstick else ({}, {})
    print("\nresident memory at the peak of the last windowed run, MB")
    print(f"  {'game':>7}  {'1-tex':>7}  {'extra':>7}")
    for key, kb in sorted(parts.items(), key=lambda kv: -kv[1]):
        base = base_parts.get(key, 0)
        print(f"  {mb(kb):>7}  {mb(base):>7}  {mb(kb - base):>7}  {key}")
    total, base_total = sum(parts.values()), sum(base_parts.values())
    print(f"  {mb(total):>7}  {mb(base_total):>7}  {mb(total - base_total):>7}  total")
    print("mappings that hold the most more than in the one-texture window, MB:")
    extra = sorted(((kb - base_files.get(name, 0), name) for name, kb in files.items()), reverse=True)
    for kb, name in extra[:15]:
        print(f"  {mb(kb):>7}  {name}")
sys.exit(1 if failed else 0)
PY

empty="$(dirname "$game")/tools/demo/empty_window"
[ -x "$empty" ] || empty=""
cmd=(python3 "$work/measure.py" "$game" "$work" "$frames" "$window" "$headless" "$autoplay" "$breakdown" "$empty" "${levels[@]}")
if [ "$window" = 1 ]; then
  xvfb-run -a -s "-screen 0 1280x720x24" "${cmd[@]}"
else
  "${cmd[@]}"
fi
