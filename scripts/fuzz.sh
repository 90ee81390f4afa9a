#!/usr/bin/env bash
# Fuzzes the map and tileset reader with libFuzzer for a bounded time, then
# measures the line coverage of engine/tmx reached by the corpus.
#   scripts/fuzz.sh [seconds]        (default 60; FUZZ_JOBS=N runs N workers)
# Builds with clang in build/fuzz (AddressSanitizer, UndefinedBehaviorSanitizer)
# and build/fuzz-cov (source coverage). Not part of the default test run.
# The corpus grows in build/fuzz/corpus, seeded with the game's levels and
# the hand-made maps in fuzz/seeds (every layer encoding, templates,
# properties of every type, groups, chunks, image collections).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-1}
fuzz=build/fuzz
cov=build/fuzz-cov

configure() {
  mkdir -p "$1"
  CC=clang CXX=clang++ cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWOB_FUZZ=ON \
    -DWOB_TESTS=OFF -DWOB_BENCH=OFF "${@:2}" > "$1/configure.log"
  cmake --build "$1" --target fuzz_map_reader -j 6 > "$1/build.log" || { tail -20 "$1/build.log"; exit 1; }
}

configure "$fuzz"
corpus=$fuzz/corpus
mkdir -p "$corpus"
for level in data/levels/*.tmx; do
  { cat "$level"; printf '\n----\n'; cat data/tiles/wobbleton.tsx; } > "$corpus/level-$(basename "$level" .tmx)"
done
cp fuzz/seeds/* "$corpus/"

echo "fuzz: running the map reader for ${seconds} s (${jobs} job(s))"
status=0
parallel=()
if [ "$jobs" -gt 1 ]; then parallel=(-fork="$jobs"); fi
(cd "$fuzz" && ./fuzz/fuzz_map_reader corpus -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
  -timeout=10 -rss_limit_mb=2048 -artifact_prefix=crash- "${parallel[@]}" > fuzz.log 2>&1) || status=$?
execs=$( (grep -h "stat::number_of_executed_units" "$fuzz/fuzz.log" || true) | awk '{s += $2} END {print s + 0}')
if [ "$execs" -eq 0 ]; then  # fork mode reports progress lines only: "#123456 ..."
  execs=$( (grep -oE "^#[0-9]+" "$fuzz/fuzz.log" || echo "#0") | tr -d '#' | sort -n | tail -1)
fi
if [ "$status" -ne 0 ]; then
  grep -E "ERROR|invariant broken|Test unit written" "$fuzz/fuzz.log" | head -20 || true
  echo "fuzz: FAILED after ${execs} executions (log: $fuzz/fuzz.log)"
  exit 1
fi

configure "$cov" -DWOB_FUZZ_COVERAGE=ON
rm -f "$cov"/*.profraw
LLVM_PROFILE_FILE="$cov/run-%p.profraw" "$cov/fuzz/fuzz_map_reader" -runs=0 "$corpus" > "$cov/replay.log" 2>&1
llvm-profdata merge -sparse "$cov"/run-*.profraw -o "$cov/fuzz.profdata"
llvm-cov report "$cov/fuzz/fuzz_map_reader" -instr-profile="$cov/fuzz.profdata" engine/tmx/*.cpp > "$cov/report.txt"
inputs=$(ls "$corpus" | wc -l)
echo "fuzz: ${execs} executions without a fault or a broken invariant; corpus of ${inputs} inputs"
echo "fuzz: engine/tmx coverage (llvm-cov, $cov/report.txt):"
grep -E "^Filename|^TOTAL" "$cov/report.txt"
