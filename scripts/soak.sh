#!/usr/bin/env bash
# A soak of the saved game under the sanitizer build: plays the built-in league season after
# season, a week per run of the tool, so every week is a load, a week's games and a save, and
# the run after a champion is crowned goes through the off-season and the draft into the next
# season's week 0; then kills saves at random moments of the save and checks what each kill
# left. Prints where the save lies in a run ("save:") and where the kills landed ("kills
# before the save:", "kills mid-save:", "runs that replaced the file:", killed or not),
# then "seasons:", "weeks:", "saves:", "kills:", "failed loads:" (must be 0) and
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
    rc=0
    "$tool" play-weeks season.brx --weeks 1 --seed "$step" --out season.brx >week.txt 2>>errors.txt || rc=$?
    # Exit code 3: the league's last season is over and no season can follow it.
    if [ "$rc" -eq 3 ]; then
      echo "last season reached before season $s"
      break 2
    fi
    if [ "$rc" -ne 0 ]; then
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
# file is removed by the next save of the same target. The tool loads the league before it
# saves (under the sanitizers the load alone is most of the run) and reads the file back
# after, so a few whole runs first measure how long the save lasts: the saved file is the
# temporary file renamed, so its birth time is when the save began and its last change when
# the save wrote its last byte (nothing polls while they run). Each killed run is then
# watched until its save starts and killed at a random moment of that span. The watching
# and the waits start no process (on a busy machine a "sleep" alone can take a tenth of a
# second). A kill that leaves the run's own temporary file landed mid-save.
[ -f season.brx ] || cp Databases/Universe-2019.dat season.brx
now_us() { echo $((10#${EPOCHREALTIME//[.,]/})); }
exec {nap_fd}<> <(:)
nap() { read -rt "$1" -u "$nap_fd" || true; }
# Waits until run $1's temporary file of kill.brx appears or the run ends.
wait_for_save() {
  while kill -0 "$1" 2>/dev/null && ! compgen -G "kill.brx.$1-*.tmp" >/dev/null; do nap 0.001; done
}
"$tool" roundtrip season.brx whole.brx >/dev/null
saves=$((saves + 1))
spans=() starts=()
for ((c = 1; c <= 5; c++)); do
  t0=$(now_us)
  "$tool" roundtrip season.brx kill.brx >/dev/null 2>&1
  saves=$((saves + 1))
  read -r born written < <(stat -c '%.6W %.6Y' kill.brx)
  born=$((10#${born/./})) written=$((10#${written/./}))
  if [ "$born" -eq 0 ]; then
    echo "this file system keeps no birth times: the save's span cannot be measured" >&2
    exit 1
  fi
  spans+=($((written - born)))
  starts+=($((born - t0)))
done
# The shortest span measured, and a tenth more to reach the renaming: a run slowed by a
# busy machine would put the kills of a longer span after most saves.
save_span=$(printf '%s\n' "${spans[@]}" | sort -n | head -1)
save_span=$((save_span + save_span / 10))
save_start=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)
before=0 mid=0 after=0
for ((k = 1; k <= kills; k++)); do
  delay=$(((RANDOM << 15 | RANDOM) % (save_span + 1)))
  # A save replaces the file by renaming its temporary file over it: a new file number.
  inode=$(stat -c %i kill.brx 2>/dev/null || echo none)
  "$tool" roundtrip season.brx kill.brx >/dev/null 2>&1 &
  pid=$!
  wait_for_save "$pid"
  printf -v delay_text '%d.%06d' $((delay / 1000000)) $((delay % 1000000))
  nap "$delay_text"
  # A run that has ended (but is not yet waited for) can still be signalled: whether it
  # was killed is what wait says.
  kill -9 "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?
  if [ "$status" -eq 137 ]; then
    killed=$((killed + 1))
  else
    saves=$((saves + 1))
  fi
  if compgen -G "kill.brx.$pid-*.tmp" >/dev/null; then
    mid=$((mid + 1))
  elif [ "$(stat -c %i kill.brx 2>/dev/null || echo none)" != "$inode" ]; then
    after=$((after + 1))
  else
    before=$((before + 1))
  fi
  if [ -f kill.brx ] && ! cmp -s kill.brx whole.brx; then
    echo "kill $k left kill.brx other than a whole save" >&2
    failed=$((failed + 1))
  fi
  if [ -f kill.brx ] && ! "$tool" info kill.brx >/dev/null 2>>errors.txt; then
    echo "kill $k left kill.brx unreadable" >&2
    failed=$((failed + 1))
  fi
done
# One last save of each target removes what the killed saves left.
"$tool" roundtrip season.brx kill.brx >/dev/null
saves=$((saves + 1))
left=$(find . -maxdepth 1 -name '*.brx.*.tmp' | wc -l)

printf 'save: from %d ms after the start, for %d ms\nkills before the save: %d\nkills mid-save: %d\nruns that replaced the file: %d\n' \
  $((save_start / 1000)) $((save_span / 1000)) "$before" "$mid" "$after"
printf 'seasons: %d\nweeks: %d\nsaves: %d\nkills: %d\nfailed loads: %d\ntemporary files left: %d\n' \
  "$played" "$weeks" "$saves" "$killed" "$failed" "$left"
[ "$failed" -eq 0 ] && [ "$left" -eq 0 ]
