#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREVIZ_TESTS=OFF -DREVIZ_BENCH=ON
cmake --build "$build" -j "$(nproc)"
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] && (cd "$build/game" && "$b" "$@")
done
