#!/usr/bin/env bash
# Draws every news page as a player meets it, offscreen, into PNG files to look at: each
# page in its states (conferences, views, tabs, levels) on the built-in league, on one
# played to week 8 and on one after a whole season; on the three skins, at 1024 x 676 and
# 1920 x 1080, with Dark Text on and off.
#   scripts/render_pages.sh [BUILD_DIR] [OUTDIR]   (defaults build-test, /tmp/pages)
# Files: OUTDIR/<name>-<skin>-<size>-dark<0|1>.png; the played leagues stay in OUTDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build-test}")
out=$(realpath -m "${2:-/tmp/pages}")
tool="$build/tools/reviz-tool"
mkdir -p "$out"
cd "$build/game"
built_in=Databases/Universe-2019.dat
week8="$out/week8.dat"
season="$out/season.dat"
[ -f "$week8" ] || "$tool" play-weeks "$built_in" --weeks 8 --seed 7 --out "$week8" >/dev/null 2>&1
[ -f "$season" ] || "$tool" play-season "$built_in" --seed 7 --out "$season" >/dev/null 2>&1

# name | league | options
pages=(
  "standings-start|$built_in|--page 40030 --pref 42=0"
  "standings-nfc|$week8|--page 40030 --human 5 --pref 42=0"
  "standings-afc|$week8|--page 40030 --human 15 --pref 42=1 --pref 100=39 --pref 101=17"
  "finances-nfc|$week8|--page 40034 --human 5 --pref 42=0"
  "finances-afc|$season|--page 40034 --human 15 --pref 42=1"
  "leaders-conference|$week8|--page 40032 --human 5 --pref 117=0 --pref 118=0"
  "leaders-last-season|$season|--page 40032 --pref 117=1 --pref 118=1"
  "leaders-careers|$week8|--page 40032 --human 15 --pref 117=2 --pref 118=2"
  "leaders-all-time|$season|--page 40032 --pref 117=3 --pref 118=0"
  "leaders-expanded|$season|--page 40032 --pref 117=3 --pref 118=65792"
  "calendar-coming|$built_in|--page 40036 --human 5"
  "calendar-week8|$week8|--page 40036 --human 5 --pref 119=19 --pref 120=12"
  "calendar-season|$season|--page 40036 --human 15"
  "playoffs-today|$week8|--page 40069 --human 5"
  "playoffs-final|$season|--page 40069 --human 15"
  "draft-coming|$season|--page 40070 --human 15"
  "draft-past|$season|--page 40070 --human 15 --pref 39=2016 --pref 38=2"
  "fame-fan|$season|--page 40037 --pref 24=0"
  "fame-coach|$season|--page 40037 --pref 24=1"
  "fame-head-coach|$season|--page 40037 --pref 24=2"
  "fame-brixo|$season|--page 40037 --pref 24=3"
  "champions-division|$season|--page 40074 --human ${DIVISION_WINNER:-28}"
  "champions-conference|$season|--page 40074 --human 0"
  "champions-league|$season|--page 40074 --human 15"
)
count=0
for entry in "${pages[@]}"; do
  IFS='|' read -r name league options <<<"$entry"
  for skin in ice earth fire; do
    for size in 1024x676 1920x1080; do
      for dark in 0 1; do
        # shellcheck disable=SC2086
        "$tool" render-page "$league" $options --skin "$skin" --size "$size" --pref "201=$dark" \
          --out "$out/$name-$skin-$size-dark$dark.png" >/dev/null 2>>"$out/render.log"
        count=$((count + 1))
      done
    done
  done
done
echo "pages: $count"
echo "folder: $out"
