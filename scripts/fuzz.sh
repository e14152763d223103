#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# every one of them for SECONDS (default 600), as many at a time as there are cores
# (FUZZ_JOBS sets fewer). Each target starts from its seed corpus in tests/fuzz/corpus and
# keeps what it learns in <build>/fuzz-corpus; a crash's input lands in
# <build>/fuzz-crashes/<target>/. Prints per target "target:", "runs:", "runs/s:", "coverage:"
# (the code edges the run reached), "corpus:" (the inputs it kept), "crashes:" and
# "timeouts:" (inputs that ran past the target's time limit: 20 s, or 5 s for game_day,
# whose one game day takes a fraction of a second, so that a hang shows as a failure).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
# Each input is written into a scratch folder and some are saved the way the game saves
# (synced to disk): in memory that costs nothing, on a disk it was most of the career
# target's time.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
scripts/deps.sh clang
build=$(realpath -m "${BUILD_DIR:-build-fuzz}")
# Optimised (a fuzzer lives on inputs a second) but with the game's assertions kept.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g" -DREVIZ_FUZZ=ON \
  -DREVIZ_SANITIZE=ON -DREVIZ_TESTS=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

seeds=$(realpath tests/fuzz/corpus)
run_one() {
  local name=$1 build=$2 seconds=$3 seeds=$4
  local corpus="$build/fuzz-corpus/$name" crashes="$build/fuzz-crashes/$name"
  local timeout=20
  case $name in
    game_day) timeout=5 ;;
  esac
  mkdir -p "$corpus" "$crashes"
  # Only what this run finds is counted: the folder keeps earlier runs' inputs for a look.
  local stamp="$crashes/.started"
  touch "$stamp"
  local started=$SECONDS
  # Fork mode goes on past a crash, a timeout or running out of memory, and counts them.
  "$build/tests/fuzz/fuzz_$name" -fork=1 -detect_leaks=0 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=4096 -max_len=300000 \
    -artifact_prefix="$crashes/" "$corpus" "$seeds/$name" >"$build/fuzz-$name.log" 2>&1 || true
  local elapsed=$((SECONDS - started))
  local last runs=0 coverage=0 corpus=0 crashes_found=0 timeouts=0
  last=$(grep -E '^#[0-9]+: cov:' "$build/fuzz-$name.log" | tail -1 || true)
  if [ -n "$last" ]; then
    runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
    coverage=$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<<"$last")
    corpus=$(sed -E 's/.* corp: ([0-9]+).*/\1/' <<<"$last")
  fi
  # A slow input is kept for a look but is no failure; crashes, leaks, timeouts and running
  # out of memory are. Timeouts are counted apart from the rest.
  timeouts=$(find "$crashes" -type f -name 'timeout-*' -newer "$stamp" | wc -l)
  crashes_found=$(find "$crashes" -type f ! -name '.started' ! -name 'slow-unit-*' ! -name 'timeout-*' -newer "$stamp" | wc -l)
  printf 'target: %s\nruns: %s\nruns/s: %s\ncoverage: %s\ncorpus: %s\ncrashes: %s\ntimeouts: %s\n' "$name" "$runs" \
    "$((runs / (elapsed > 0 ? elapsed : 1)))" "$coverage" "$corpus" "$crashes_found" "$timeouts"
}
export -f run_one
printf '%s\n' "${targets[@]}" |
  xargs -P "${FUZZ_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$@"' _ {} "$build" "$seconds" "$seeds"
