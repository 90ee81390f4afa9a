#!/usr/bin/env bash
# Measures how long the Release game takes from the process start to its
# first drawn frame of the title menu, under a virtual display: the game
# logs the wall-clock moment its first frame is drawn, and this script
# notes the moment just before it starts the process. Prints one figure
# per run in milliseconds. Usage: scripts/startup-time.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
game=build/release/wobbleton
[ -x "$game" ] || { echo "build the Release flavour first (scripts/play.sh builds it)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for i in $(seq "$runs"); do
  rm -f "$tmp/log" "$tmp/store.db"*
  # One run of a few frames; the store is fresh so the run is a first start.
  xvfb-run -a sh -c "start=\$(date +%s%3N); \"$game\" --frames 5 --store \"$tmp/store.db\" --log \"$tmp/log\" >/dev/null 2>&1; echo \$start > \"$tmp/start\""
  drawn=$(sed -n 's/.*first frame drawn at \([0-9]*\) ms.*/\1/p' "$tmp/log" | head -1)
  echo "$(( drawn - $(cat "$tmp/start") )) ms"
done
