#!/usr/bin/env bash
# Plays every level in data/levels headless with the autoplayer, each from a
# fresh settings store, and prints a table: level, finished, time, score,
# stars, deaths. Exits non-zero when a level is not finished.
#
#   scripts/check-levels.sh [GAME_BINARY] [JOBS]
# The binary defaults to build/release/wobbleton; JOBS (default 2) levels
# run side by side. The game finds its data beside the binary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/release/wobbleton}"
jobs="${2:-2}"
[[ -x "$game" ]] || { echo "check-levels: no game binary at $game" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

levels=()
for map in "$root"/data/levels/level*.tmx; do
  n="${map##*/level}"
  levels+=("${n%.tmx}")
done
IFS=$'\n' levels=($(sort -n <<<"${levels[*]}")); unset IFS

start=$(date +%s%N)
printf '%s\n' "${levels[@]}" | xargs -P "$jobs" -I{} sh -c \
  '"$1" --headless --autoplay --level "$2" --store "$3/store$2.db" > "$3/out$2.txt" 2> "$3/log$2.txt" || true' \
  _ "$game" {} "$work"
end=$(date +%s%N)

printf '%-6s %-10s %7s %7s %5s %6s\n' level finished time score stars deaths
failed=0
for n in "${levels[@]}"; do
  line="$(grep '^autoplay level' "$work/out$n.txt" || true)"
  if [[ -z "$line" ]]; then
    printf '%-6s %-10s\n' "$n" "crashed"
    failed=$((failed + 1))
    continue
  fi
  read -r _ _ level result _ time _ score _ stars _ deaths _ <<<"$line"
  printf '%-6s %-10s %7s %7s %5s %6s\n' "$level" "$result" "$time" "$score" "$stars" "$deaths"
  [[ "$result" == finished ]] || failed=$((failed + 1))
done
printf '%d levels, %d not finished, %.1f s with %s jobs\n' "${#levels[@]}" "$failed" "$(( (end - start) / 1000000 ))e-3" "$jobs"
[[ $failed -eq 0 ]]
