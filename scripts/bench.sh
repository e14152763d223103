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

# The engine's five largest costs (own time), when perf is on the machine and may sample.
if command -v perf >/dev/null && [ -x "$build/bench/bench_engine" ]; then
  data=$(mktemp)
  if (cd "$build/game" && perf record -q -o "$data" ../bench/bench_engine >/dev/null 2>&1); then
    echo "engine: five largest costs"
    perf report -i "$data" --stdio --no-children --sort symbol 2>/dev/null | grep -E '^ +[0-9]' | head -5 |
      sed -E 's/ +- +- *$//'
  fi
  rm -f "$data"
fi
