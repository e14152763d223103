#!/usr/bin/env bash
# Builds the game (RelWithDebInfo) and runs it in its game folder on the built-in league.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREVIZ_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
cd "$build/game"
exec ../reviz "$@"
