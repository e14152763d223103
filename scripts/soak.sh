#!/usr/bin/env bash
# A soak of the saved game under the sanitizer build: plays the built-in league season after
# season, a week per run of the tool, so every week is a load, a week's games and a save, and
# the run after a champion is crowned goes through the off-season and the draft into the next
# season's week 0; then kills a save loop at random moments and checks what each kill left.
# Prints "seasons:", "weeks:", "saves:", "kills:", "failed loads:" (must be 0) and
# "temporary files left:" (must be 0); exits 1 when either is not.
# Usage: scripts/soak.sh [SEASONS] [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
seasons=${1:-3}
kills=${2:-30}
build=$(realpath -m "${BUILD_DIR:-build-test}")
if [ ! -x "$build/tools/reviz-tool" ] || [ ! -f "$build/game/Databases/Universe-2019.dat" ]; then
  scripts/deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DREVIZ_SANITIZE=ON -DREVIZ_TESTS=ON >/dev/null
  cmake --build "$build" -j "${JOBS:-$(nproc)}" --target reviz-tool game_folder
fi
tool="$build/tools/reviz-tool"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/game/." "$work/"
cd "$work"
played=0 weeks=0 saves=0 killed=0 failed=0

cp Databases/Universe-2019.dat season.brx
step=0
for ((s = 1; s <= seasons && failed == 0; s++)); do
  # Past a finished season the first run plays the off-season into the next season's week 0.
  for ((w = 0; w < 45; w++)); do
    step=$((step + 1))
    if ! "$tool" play-weeks season.brx --weeks 1 --seed "$step" --out season.brx >week.txt 2>>errors.txt; then
      echo "week $w of season $s failed:" >&2
      tail -5 errors.txt >&2
      failed=$((failed + 1))
      break
    fi
    weeks=$((weeks + 1))
    saves=$((saves + 1))
    if grep -q '^season over: 1' week.txt; then
      played=$((played + 1))
      break
    fi
    if [ "$w" -eq 44 ]; then
      echo "season $s did not end in 45 weeks" >&2
      failed=$((failed + 1))
    fi
  done
done

# A save killed at a random moment must leave the previous file whole, and its temporary
# file is removed by the next save of the same target.
[ -f season.brx ] || cp Databases/Universe-2019.dat season.brx
for ((k = 1; k <= kills; k++)); do
  "$tool" roundtrip season.brx kill.brx >/dev/null 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 5))$((RANDOM % 10))"
  if kill -9 "$pid" 2>/dev/null; then
    killed=$((killed + 1))
  else
    saves=$((saves + 1))
  fi
  wait "$pid" 2>/dev/null || true
  if [ -f kill.brx ] && ! "$tool" info kill.brx >/dev/null 2>>errors.txt; then
    echo "kill $k left kill.brx unreadable" >&2
    failed=$((failed + 1))
  fi
done
# One last save of each target removes what the killed saves left.
"$tool" roundtrip season.brx kill.brx >/dev/null
saves=$((saves + 1))
left=$(find . -maxdepth 1 -name '*.brx.*.tmp' | wc -l)

printf 'seasons: %d\nweeks: %d\nsaves: %d\nkills: %d\nfailed loads: %d\ntemporary files left: %d\n' \
  "$played" "$weeks" "$saves" "$killed" "$failed" "$left"
[ "$failed" -eq 0 ] && [ "$left" -eq 0 ]
