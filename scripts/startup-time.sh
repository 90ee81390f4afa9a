#!/usr/bin/env bash
# Measures how long the Release game takes from the process start to its
# first drawn frame, and to the first drawn frame of the title menu (after
# the start-up overlay), under a virtual display: the game logs the
# wall-clock moments, and this script notes the moment just before it
# starts the process. Prints the two figures per run in milliseconds.
# The store is kept between runs (the consent question answered once), so
# the runs after the first are ordinary starts.
# Usage: scripts/startup-time.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
game=build/release/wobbleton
[ -x "$game" ] || { echo "build the Release flavour first (scripts/play.sh builds it)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The consent question is answered in the store beforehand, as after a first start.
python3 scripts/answered-store.py "$tmp/store.db"
for i in $(seq "$runs"); do
  rm -f "$tmp/log"
  xvfb-run -a sh -c "start=\$(date +%s%3N); \"$game\" --frames 120 --store \"$tmp/store.db\" --log \"$tmp/log\" >/dev/null 2>&1; echo \$start > \"$tmp/start\""
  start=$(cat "$tmp/start")
  first=$(sed -n 's/.*first frame drawn at \([0-9]*\) ms.*/\1/p' "$tmp/log" | head -1)
  menu=$(sed -n 's/.*title menu drawn at \([0-9]*\) ms.*/\1/p' "$tmp/log" | head -1)
  if [ -n "$menu" ]; then shown="$(( menu - start )) ms"; else shown="not reached"; fi
  echo "first frame $(( first - start )) ms, title menu $shown"
done
