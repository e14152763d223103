#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Absolute, since the benchmarks run from inside the build's game folder.
build=$(realpath -m "${BUILD_DIR:-build-bench}")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREVIZ_TESTS=OFF -DREVIZ_BENCH=ON
cmake --build "$build" -j "${JOBS:-$(nproc)}"
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] && (cd "$build/game" && "$b" "$@")
done

# The engine's five largest costs (own time), when perf is on the machine and may sample.
if command -v perf >/dev/null && [ -x "$build/bench/bench_engine" ]; then
  data=$(mktemp)
  if (cd "$build/game" && perf record -q -o "$data" ../bench/bench_engine >/dev/null 2>&1); then
    echo "engine: five largest costs"
    # sed reads the whole report (head would cut its pipe, a failure under pipefail).
    perf report -i "$data" --stdio --no-children --sort symbol 2>/dev/null | { grep -E '^ +[0-9]' || true; } |
      sed -n -E '1,5{s/ +- +- *$//;p}' || true
  fi
  rm -f "$data"
fi
