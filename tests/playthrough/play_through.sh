#!/usr/bin/env bash
# An evening of play in two starts of the real game, as a player meets it: the program under
# Xvfb with a small window manager (openbox), driven by real key and mouse events (xdotool).
#
# First start: New Game on the 2019 season (the name field reached by its access key and
# emptied, Play refused by a box, after which the field has the keyboard again for the name;
# Alt+T moves on to the team without writing into the name), one week played (its game simulated), Find
# Players opened and closed twice (it opens at the same size both times and fits the
# screen, as Free Agents does), the next game watched with a few plays called by key, saved in
# the middle as "Mid Game" and then finished, a named
# save through the Save Game dialog (first with no name: the error box takes the keys, and
# the dialog has them back for the name), one more week, Play Multiple Seasons with a year
# typed past its range (the "Invalid Entry" box answers Return, the dialog takes the next
# year typed) and cancelled, the League Editor's opening notice (which keeps the keyboard after
# a click on the main window) and question (Commissioner Mode turned on), one more week whose
# question to turn Commissioner Mode off takes the keyboard and is answered by Y, the main window
# restored from maximised (it lies on the screen) and maximised again, Game > Exit
# answered "No" to the save question. Second start: Resume Game, Game > Exit (nothing
# changed: no question). Third start: Resume "Mid Game", whose week goes on at once in the
# watched game, which takes a called play by key; finished, Game > Exit answered "No". Each start must end with exit code 0, no sanitizer report and no
# crash report in the game folder; the named save loads in reviz-tool and holds the week
# it was saved in.
#
# Usage: play_through.sh REVIZ REVIZ_TOOL GAME_DIR OUT_DIR
#   The game runs in a copy of GAME_DIR under OUT_DIR, with its own HOME; the X server
#   takes a display number that is free when it starts. Each step says what it waits for;
#   on a failure OUT_DIR gets failure.png (the screen) and debug-tail.txt, and the run
#   ends with the step's name. Exit 77 (skipped) when a tool is missing, unless CI is set.
# PLAY_THROUGH_TIMEOUT sets the seconds a step may wait (default 60).
set -u

if [ $# -ne 4 ]; then
  echo "usage: play_through.sh REVIZ REVIZ_TOOL GAME_DIR OUT_DIR" >&2
  exit 2
fi
REVIZ=$(realpath "$1")
TOOL=$(realpath "$2")
GAME_SOURCE=$(realpath "$3")
OUT=$(realpath -m "$4")
HERE=$(dirname "$(realpath "$0")")
LIMIT=${PLAY_THROUGH_TIMEOUT:-60}
SAVE_NAME="Play Through"
# A screen of 1280 x 800: a list dialog that once grew past 1,000 pixels would not fit it,
# and the watched game, drawn at every play, finishes in half the time it takes at 1600 x 1000.
SCREEN_W=${PLAY_THROUGH_SCREEN_W:-1280} SCREEN_H=${PLAY_THROUGH_SCREEN_H:-800}

# --- tools -----------------------------------------------------------------------------
missing=()
for tool in Xvfb openbox xdotool import xprop md5sum; do
  command -v "$tool" > /dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ -n "${CI:-}" ] && [ "${CI}" != "false" ] && [ "${CI}" != "0" ]; then
    echo "FAILED: missing ${missing[*]} (scripts/deps.sh installs them)"
    exit 1
  fi
  echo "SKIPPED: missing ${missing[*]} (scripts/deps.sh installs them)"
  exit 77
fi
for file in "$REVIZ" "$TOOL" "$GAME_SOURCE/Databases"; do
  [ -e "$file" ] || { echo "FAILED: $file does not exist"; exit 1; }
done

# --- the test's own folder, home and game folder -----------------------------------------
rm -rf "$OUT"
mkdir -p "$OUT/home" "$OUT/runtime" "$OUT/bin" || exit 1
chmod 700 "$OUT/runtime"
GAME="$OUT/game"
cp -a "$GAME_SOURCE" "$GAME" || { echo "FAILED: could not copy the game folder"; exit 1; }
# A clean start: no saved games, career file, log or crash report from an earlier run.
find "$GAME" -maxdepth 1 -type f \( -iname '*.brx' -o -iname '*.dmp' -o -iname 'debug.txt' -o -iname 'BrxFame.dat' \) \
  -delete
# Pages the game opens in a browser are written down, not opened.
cat > "$OUT/bin/xdg-open" << EOF
#!/bin/sh
echo "\$(date +%s) \$*" >> "$OUT/opened.txt"
EOF
chmod +x "$OUT/bin/xdg-open"

export HOME="$OUT/home" XDG_RUNTIME_DIR="$OUT/runtime" XDG_CONFIG_HOME="$OUT/home/.config"
export XDG_CACHE_HOME="$OUT/home/.cache" XDG_DATA_HOME="$OUT/home/.local/share"
export PATH="$OUT/bin:$PATH"
unset BROWSER DEFAULT_BROWSER SESSION_MANAGER
# No session bus of the user's desktop (a developer's run) is talked to.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$OUT/runtime/no-session-bus"
export QT_QPA_PLATFORM=xcb
# The desktop bus library keeps buffers of its own until the process ends.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$HERE/lsan.supp:print_suppressions=0"

XVFB_PID="" WM_PID="" GAME_PID="" STEP="start" STEP_NUMBER=0 RUN=0

cleanup() {
  for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
    [ -n "$pid" ] && kill "$pid" 2> /dev/null
  done
  for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
    [ -n "$pid" ] && wait "$pid" 2> /dev/null
  done
}
trap cleanup EXIT
trap 'fail "stopped from outside (a ctest time-out?)"' TERM INT

say() { printf '[%3ds] %s\n' "$SECONDS" "$*"; }

step() {
  STEP_NUMBER=$((STEP_NUMBER + 1))
  STEP=$1
  say "step $STEP_NUMBER: $STEP"
}

shot() { [ -n "${DISPLAY:-}" ] && import -silent -window root "$OUT/$1.png" 2> /dev/null; }

fail() {
  trap - TERM INT
  say "FAILED at step $STEP_NUMBER ($STEP): $*"
  shot failure && say "screen: $OUT/failure.png"
  if [ -n "${DISPLAY:-}" ]; then
    say "windows on the screen:"
    for w in $(xdotool search --onlyvisible --name '' 2> /dev/null); do
      echo "  $w '$(xdotool getwindowname "$w" 2> /dev/null)'"
    done
    echo "  focus: $(xdotool getwindowfocus getwindowname 2> /dev/null)"
  fi
  if [ -f "$GAME/debug.txt" ]; then
    tail -n 40 "$GAME/debug.txt" > "$OUT/debug-tail.txt"
    say "debug.txt, last lines ($OUT/debug-tail.txt):"
    sed 's/^/  /' "$OUT/debug-tail.txt"
  fi
  if [ "$RUN" -gt 0 ] && [ -f "$OUT/run$RUN.log" ]; then
    say "the game's output, last lines ($OUT/run$RUN.log):"
    tail -n 30 "$OUT/run$RUN.log" | sed 's/^/  /'
  fi
  exit 1
}

alive() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2> /dev/null; }

# The first visible window whose name matches REGEX, waited for; its id in W.
wait_window() {
  local regex=$1 limit=${2:-$LIMIT} start=$SECONDS
  say "  waiting for the window '$regex'"
  while true; do
    alive || fail "the game ended while waiting for '$regex'"
    W=$(timeout 2 xdotool search --sync --onlyvisible --name "$regex" 2> /dev/null | head -n 1)
    [ -n "$W" ] && return 0
    [ $((SECONDS - start)) -ge "$limit" ] && fail "no window '$regex' after ${limit}s"
  done
}

wait_gone() {
  local regex=$1 limit=${2:-$LIMIT} start=$SECONDS
  say "  waiting for '$regex' to close"
  while xdotool search --onlyvisible --name "$regex" > /dev/null 2>&1; do
    alive || fail "the game ended while waiting for '$regex' to close"
    [ $((SECONDS - start)) -ge "$limit" ] && fail "'$regex' still open after ${limit}s"
    sleep 0.2
  done
}

# Until the window has the keyboard focus (the window manager gives it to a new window;
# asked again now and then).
wait_focus() {
  local window=$1 start=$SECONDS tries=0
  while [ "$(xdotool getwindowfocus 2> /dev/null)" != "$window" ]; do
    alive || fail "the game ended while waiting for the focus"
    [ $((SECONDS - start)) -ge "$LIMIT" ] &&
      fail "window $window '$(xdotool getwindowname "$window" 2> /dev/null)' has no focus after ${LIMIT}s"
    tries=$((tries + 1))
    [ $((tries % 10)) -eq 5 ] && xdotool windowactivate "$window" 2> /dev/null
    sleep 0.1
  done
}

# The window must get the keyboard focus by itself, within a few seconds: a modal box takes
# it when it opens, and the window that opened the box has it back when the box closes.
# (wait_focus asks the window manager now and then, which would hide a window that does
# not take it.)
has_focus() {
  local window=$1 what=$2 start=$SECONDS
  while [ "$(xdotool getwindowfocus 2> /dev/null)" != "$window" ]; do
    alive || fail "the game ended while waiting for the focus on $what"
    [ $((SECONDS - start)) -ge 5 ] &&
      fail "$what has no focus; it is on '$(xdotool getwindowfocus getwindowname 2> /dev/null)'"
    sleep 0.1
  done
  say "  $what has the focus"
}

# The whole window, its frame's caption and bottom edge included, lies on the screen once
# the window manager has framed it (a second or two at most); its client size in WIDTH and
# HEIGHT. (xwininfo gives the client's place on the screen; xdotool counts the caption twice.)
fits_screen() {
  local window=$1 what=$2 start=$SECONDS extents y frame_top frame_bottom
  while true; do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | cut -d= -f2 | tr -d ' ')
    y=$(xwininfo -id "$window" 2> /dev/null | sed -n 's/.*Absolute upper-left Y: *//p')
    HEIGHT=$(xwininfo -id "$window" 2> /dev/null | sed -n 's/^ *Height: *//p')
    WIDTH=$(xwininfo -id "$window" 2> /dev/null | sed -n 's/^ *Width: *//p')
    IFS=, read -r _ _ frame_top frame_bottom <<< "${extents:-0,0,0,0}"
    [ -n "$extents" ] && [ -n "$y" ] && [ $((y - frame_top)) -ge 0 ] &&
      [ $((y + HEIGHT + frame_bottom)) -le "$SCREEN_H" ] && break
    [ $((SECONDS - start)) -ge 5 ] &&
      fail "$what runs from $((y - frame_top)) to $((y + HEIGHT + frame_bottom)) on a screen of $SCREEN_H (frame $extents)"
    sleep 0.2
  done
  say "  $what: ${WIDTH} x ${HEIGHT} at y $y, frame $extents"
}

# Keys to WINDOW once it has the focus.
keys() {
  local window=$1
  shift
  wait_focus "$window"
  say "  keys $*"
  xdotool key --delay 80 "$@"
}

# The main window's title, waited for until it matches REGEX.
wait_title() {
  local regex=$1 limit=${2:-$LIMIT} start=$SECONDS title=""
  say "  waiting for the title to match '$regex'"
  while true; do
    alive || fail "the game ended while waiting for the title '$regex'"
    title=$(xdotool getwindowname "$MAIN" 2> /dev/null)
    [[ $title =~ $regex ]] && return 0
    [ $((SECONDS - start)) -ge "$limit" ] && fail "the title is '$title', not '$regex', after ${limit}s"
    sleep 0.25
  done
}

# A mouse click at a point of a dialog given in its template's units (the dialog's client
# area is TEMPLATE_W x TEMPLATE_H units).
click_units() {
  local window=$1 template_w=$2 template_h=$3 x=$4 y=$5 WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  local px=$((x * WIDTH / template_w)) py=$((y * HEIGHT / template_h))
  wait_focus "$window"
  say "  click at $px,$py of '$(xdotool getwindowname "$window")'"
  xdotool mousemove --window "$window" "$px" "$py"
  sleep 0.2
  xdotool click 1
}

visible_windows() { xdotool search --onlyvisible --name '' 2> /dev/null | sort; }

# A window that was not on the screen in BEFORE (a list of ids), waited for; its id in W.
wait_new_window() {
  local before=$1 what=$2 start=$SECONDS
  say "  waiting for $what"
  while true; do
    alive || fail "the game ended while waiting for $what"
    W=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
    [ -n "$W" ] && return 0
    [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "no $what after ${LIMIT}s"
    sleep 0.1
  done
}

wait_hidden() {
  local window=$1 what=$2 start=$SECONDS
  say "  waiting for $what to close"
  while visible_windows | grep -qx "$window"; do
    alive || fail "the game ended while waiting for $what to close"
    [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "$what still open after ${LIMIT}s"
    sleep 0.1
  done
}

# A menu of the menu bar by its Alt key, then an item by its underlined letter, once the
# menu is on the screen.
menu() {
  local before
  before=$(visible_windows)
  keys "$MAIN" "$1"
  wait_new_window "$before" "the menu of $1"
  say "  item key $2"
  xdotool key "$2"
}

# What the game draws above the news ticker (the ticker moves all the time).
screen_hash() { import -silent -window root -crop ${SCREEN_W}x$((SCREEN_H - 70))+0+0 rgb:- 2> /dev/null | md5sum | cut -d' ' -f1; }

# Until the screen differs from BASE; false after SECONDS.
wait_change() {
  local base=$1 limit=$2 start=$SECONDS
  while [ "$(screen_hash)" = "$base" ]; do
    alive || fail "the game ended"
    [ $((SECONDS - start)) -ge "$limit" ] && return 1
  done
  return 0
}

# Until the screen has stayed the same for about two seconds; false after SECONDS.
still_within() {
  local limit=$1 last="" now same=0 start=$SECONDS
  while [ "$same" -lt 3 ]; do
    alive || fail "the game ended"
    [ $((SECONDS - start)) -ge "$limit" ] && return 1
    now=$(screen_hash)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last=$now
    sleep 0.3
  done
  return 0
}

wait_still() { still_within "$LIMIT" || fail "the screen kept changing for ${LIMIT}s"; }

# The watched game finished: Ctrl+G, OK; the rest of the game runs by itself up to the
# final's continue; Space then ends the game, and the week's other games are played, until
# the title reads week 3.
finish_watched_game() {
  keys "$MAIN" ctrl+g
  wait_window '^Finish Game$'
  keys "$W" Return
  wait_gone '^Finish Game$'
  local start=$SECONDS week3='\(2019, Week 3\)$'
  say "  waiting for the final (a still screen), then Space, until the title reads Week 3"
  until [[ $(xdotool getwindowname "$MAIN" 2> /dev/null) =~ $week3 ]]; do
    [ $((SECONDS - start)) -ge $((4 * LIMIT)) ] && fail "the week has not ended $((4 * LIMIT))s after Finish Game"
    if still_within 10 && ! [[ $(xdotool getwindowname "$MAIN" 2> /dev/null) =~ $week3 ]]; then
      say "  continue: key space"
      xdotool key space
    fi
  done
}

start_game() {
  RUN=$((RUN + 1))
  say "  starting the game (output in $OUT/run$RUN.log)"
  (cd "$GAME" && exec "$REVIZ") > "$OUT/run$RUN.log" 2>&1 &
  GAME_PID=$!
  wait_window '^Ruzoveri Reviz$'
  MAIN=$W
}

# The game ends by itself within the limit, with exit code 0 and nothing to report.
expect_clean_exit() {
  local start=$SECONDS code
  say "  waiting for the game to end"
  while alive; do
    if xdotool search --onlyvisible --name '^Game Not Saved$' > /dev/null 2>&1; then
      fail "the game asks to save though nothing changed since it was loaded"
    fi
    [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "the game still runs ${LIMIT}s after Exit"
    sleep 0.2
  done
  wait "$GAME_PID"
  code=$?
  GAME_PID=""
  say "  exit code $code"
  [ "$code" -eq 0 ] || fail "exit code $code"
  if grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$OUT/run$RUN.log"; then
    fail "a sanitizer report in $OUT/run$RUN.log"
  fi
  local reports
  reports=$(find "$GAME" -maxdepth 1 -iname '*.dmp')
  [ -z "$reports" ] || fail "a crash report in the game folder: $reports"
}

# --- the X server and the window manager -------------------------------------------------
step "an X server of $SCREEN_W x $SCREEN_H with openbox"
exec 5> "$OUT/display.txt"
Xvfb -displayfd 5 -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp > "$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 5>&-
start=$SECONDS
until [ -s "$OUT/display.txt" ]; do
  kill -0 "$XVFB_PID" 2> /dev/null || fail "Xvfb did not start: $(cat "$OUT/xvfb.log")"
  [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "Xvfb gave no display number after ${LIMIT}s"
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$OUT/display.txt")"
say "  display $DISPLAY"
openbox --sm-disable > "$OUT/openbox.log" 2>&1 &
WM_PID=$!
start=$SECONDS
until xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; do
  kill -0 "$WM_PID" 2> /dev/null || fail "openbox did not start: $(cat "$OUT/openbox.log")"
  [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "openbox not running after ${LIMIT}s"
  sleep 0.1
done

# --- first start: a new game ---------------------------------------------------------------
step "start: the welcome"
start_game
wait_window '\(Version '
WELCOME=$W

step "New Game on the 2019 season"
keys "$WELCOME" alt+n
wait_window '^New Game$'
NEW_GAME=$W
# The Season list (the template is 369 x 203 units; the list sits at 62,7, 60 wide).
before=$(visible_windows)
click_units "$NEW_GAME" 369 203 92 13
wait_new_window "$before" "the list of seasons"
LIST=$W
say "  typing 2019 into the opened list"
xdotool type --delay 60 2019
xdotool key Return
wait_hidden "$LIST" "the list of seasons"
# Alt+N ("Your &Name:") takes the keyboard to the name field, its text selected; emptied,
# Play is refused by a box titled as the dialog is.
keys "$NEW_GAME" alt+n BackSpace
keys "$NEW_GAME" alt+p
say "  waiting for the box asking for a name"
start=$SECONDS BOX=""
while [ -z "$BOX" ]; do
  alive || fail "the game ended while waiting for the box"
  [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "no box asking for a name after ${LIMIT}s"
  BOX=$(xdotool search --onlyvisible --name '^New Game$' 2> /dev/null | grep -vx "$NEW_GAME" | head -n 1)
  sleep 0.1
done
has_focus "$BOX" "the box"
xdotool key Return
wait_hidden "$BOX" "the box"
has_focus "$NEW_GAME" "the New Game dialog"
# The name field has the keyboard again: the name goes into it. Alt+T ("&Team:") then takes
# the keyboard to the team list and writes nothing into the name; a name still empty
# would bring the box back instead of the game.
sleep 0.5
xdotool type --delay 60 "Tester"
keys "$NEW_GAME" alt+t
shot new-game-name-after-box
keys "$NEW_GAME" alt+p
wait_gone '^New Game$'
wait_title '\(2019, Week 1\)$'

step "play a week (its game simulated)"
keys "$MAIN" ctrl+1
wait_window '^Game Matchup$'
# "Simulate This Game" (the template is 320 x 240 units; the button at 112,212, 96 x 18).
click_units "$W" 320 240 160 221
wait_gone '^Game Matchup$'
wait_title '\(2019, Week 2\)$'

step "Find Players, opened and closed twice at the same size, then Free Agents, each on the screen"
sizes=()
for opening in 1 2; do
  if [ "$opening" -eq 1 ]; then menu alt+p f; else keys "$MAIN" ctrl+f; fi
  wait_window '^Find Players$'
  FIND=$W
  wait_focus "$FIND"
  fits_screen "$FIND" "Find Players ($opening)"
  sizes+=("${WIDTH}x${HEIGHT}")
  keys "$FIND" alt+f
  sleep 1
  shot "find-players-$opening"
  keys "$FIND" alt+d
  wait_gone '^Find Players$'
done
[ "${sizes[0]}" = "${sizes[1]}" ] || fail "Find Players opened at ${sizes[0]}, then at ${sizes[1]}"
# The list dialogs open as tall as the main window: their frame must stay on the screen.
keys "$MAIN" ctrl+a
wait_window '^Free Agents$'
LIST=$W
wait_focus "$LIST"
fits_screen "$LIST" "Free Agents"
shot free-agents
keys "$LIST" Escape
wait_gone '^Free Agents$'

step "watch the next game and call a few plays by key"
keys "$MAIN" ctrl+1
wait_window '^Game Matchup$'
# "Play This Game" (at 10,212, 96 x 18 units).
click_units "$W" 320 240 58 221
wait_gone '^Game Matchup$'
wait_focus "$MAIN"
wait_still
# Each wait of the game is a call (a digit) or a continue (Space). A key that the game
# takes changes the screen; one it leaves alone (a digit at a continue) does not.
calls=0 digit=1 start=$SECONDS
while [ "$calls" -lt 3 ]; do
  [ $((SECONDS - start)) -ge $((3 * LIMIT)) ] && fail "only $calls plays called in $((3 * LIMIT))s"
  base=$(screen_hash)
  [ "$calls" -eq 0 ] && shot play-calling
  say "  call: key $digit"
  xdotool key "$digit"
  if wait_change "$base" 5; then
    calls=$((calls + 1))
    say "  play $calls called"
    wait_still
    base=$(screen_hash)
    say "  continue: key space"
    xdotool key space
    wait_change "$base" 10 && wait_still
  else
    # A continue was waiting (a kick of the other side's), or the call is not in the play
    # group shown: continue, and try the next digit.
    base=$(screen_hash)
    say "  continue: key space"
    xdotool key space
    wait_change "$base" 5 && wait_still
    digit=$((digit % 5 + 1))
  fi
done

step "save in the middle of the watched game as 'Mid Game'"
keys "$MAIN" ctrl+s
wait_window '^Save Game$'
SAVE=$W
keys "$SAVE" ctrl+a BackSpace
xdotool type --delay 40 "Mid Game"
xdotool key Return
wait_hidden "$SAVE" "the Save Game dialog"
say "  waiting for 'Mid Game.brx' in the game folder"
start=$SECONDS
until [ -f "$GAME/Mid Game.brx" ]; do
  alive || fail "the game ended while saving"
  [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "no 'Mid Game.brx' in the game folder after ${LIMIT}s"
  sleep 0.2
done
wait_focus "$MAIN"
wait_still

step "finish the watched game (Ctrl+G, OK) and end the week"
finish_watched_game
wait_title '\(2019, Week 3\)$'

step "save as '$SAVE_NAME' through the Save Game dialog"
keys "$MAIN" ctrl+s
wait_window '^Save Game$'
SAVE=$W
# Three times, as the window manager does not always hand the box the keyboard by itself.
for attempt in 1 2 3; do
  keys "$SAVE" ctrl+a BackSpace
  xdotool key Return
  # The box is titled as the dialog is: the other window of that name.
  say "  waiting for the box saying the name is empty ($attempt)"
  start=$SECONDS BOX=""
  while [ -z "$BOX" ]; do
    alive || fail "the game ended while waiting for the box"
    [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "no box after ${LIMIT}s"
    BOX=$(xdotool search --onlyvisible --name '^Save Game$' 2> /dev/null | grep -vx "$SAVE" | head -n 1)
    sleep 0.1
  done
  # It stands over the dialog that asked, which the window manager hands the keyboard back.
  transient=$(xprop -id "$BOX" WM_TRANSIENT_FOR 2> /dev/null | sed -n 's/.*window id # //p')
  [ -n "$transient" ] && [ "$((transient))" = "$SAVE" ] ||
    fail "the box stands over '$transient', not over the Save Game dialog ($SAVE)"
  has_focus "$BOX" "the box"
  xdotool key Return
  wait_hidden "$BOX" "the box"
  has_focus "$SAVE" "the Save Game dialog"
done
shot save-after-error-box
xdotool type --delay 40 "$SAVE_NAME"
xdotool key Return
# The dialog is titled "Compressing..." while it writes the file.
wait_hidden "$SAVE" "the Save Game dialog"
say "  waiting for '$SAVE_NAME.brx' in the game folder"
start=$SECONDS
until [ -f "$GAME/$SAVE_NAME.brx" ]; do
  alive || fail "the game ended while saving"
  [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "no '$SAVE_NAME.brx' in the game folder after ${LIMIT}s"
  sleep 0.2
done

step "play one more week, not saved"
keys "$MAIN" ctrl+1
wait_window '^Game Matchup$'
click_units "$W" 320 240 160 221
wait_gone '^Game Matchup$'
wait_title '\(2019, Week 4\)$'

step "Play Multiple Seasons: a year past its range, then one typed and cancelled"
menu alt+y s
wait_window '^Play Multiple Seasons$'
SEASONS=$W
has_focus "$SEASONS" "Play Multiple Seasons"
# The year is selected when the dialog opens: typing replaces it.
xdotool type --delay 60 2999
xdotool key Return
wait_window '^Invalid Entry$'
BOX=$W
has_focus "$BOX" "Invalid Entry"
xdotool key Return
wait_hidden "$BOX" "Invalid Entry"
has_focus "$SEASONS" "Play Multiple Seasons"
xdotool key ctrl+a
xdotool type --delay 60 2020
xdotool key Up
sleep 0.5
shot play-multiple-seasons-typed
keys "$SEASONS" Escape
wait_hidden "$SEASONS" "Play Multiple Seasons"
wait_title '\(2019, Week 4\)$'

step "the League Editor's notice and question, then the editor, each with the focus"
menu alt+l l
# In the season: the notice that teams stay as they are, then the Commissioner question.
wait_window '^League Editing Disabled$'
BOX=$W
has_focus "$BOX" "League Editing Disabled"
# A click on the main window, a while after the box came up, brings the box forward: the
# main window takes no key while the box is up, so the box keeps the keyboard.
sleep 2
say "  click on the main window beside the box"
xdotool mousemove "$((SCREEN_W / 8))" "$((SCREEN_H * 3 / 4))"
sleep 0.2
xdotool click 1
sleep 0.5
has_focus "$BOX" "League Editing Disabled after a click on the main window"
shot box-after-click-on-main
xdotool key Return
wait_hidden "$BOX" "League Editing Disabled"
wait_window '^Team Editing Disabled$'
BOX=$W
has_focus "$BOX" "Team Editing Disabled"
xdotool key y
wait_window '^League Editor$'
has_focus "$W" "the League Editor"
keys "$W" Escape
wait_gone '^League Editor$'

step "One Week in Commissioner Mode: the question takes the keyboard and Y answers it"
keys "$MAIN" ctrl+1
wait_window '^Commissioner Mode$'
BOX=$W
has_focus "$BOX" "the Commissioner Mode question"
shot commissioner-question
xdotool key y
wait_hidden "$BOX" "the Commissioner Mode question"
# The week is played (its game simulated when the club plays in it).
start=$SECONDS week5='\(2019, Week 5\)$'
until [[ $(xdotool getwindowname "$MAIN" 2> /dev/null) =~ $week5 ]]; do
  alive || fail "the game ended while the week was played"
  [ $((SECONDS - start)) -ge "$LIMIT" ] && fail "the title is not Week 5 ${LIMIT}s after the question"
  MATCHUP=$(xdotool search --onlyvisible --name '^Game Matchup$' 2> /dev/null | head -n 1)
  if [ -n "$MATCHUP" ]; then
    click_units "$MATCHUP" 320 240 160 221
    wait_hidden "$MATCHUP" "Game Matchup"
  fi
  sleep 0.25
done
shot commissioner-answered

step "the main window restored from maximised lies on the screen, then maximised again"
# A double click on the caption restores a maximised window under openbox and maximises it
# again.
caption_double_click() {
  xdotool mousemove "$((SCREEN_W / 2))" "${1:-8}"
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
}
caption_double_click
start=$SECONDS
until ! xprop -id "$MAIN" _NET_WM_STATE 2> /dev/null | grep -q MAXIMIZED; do
  [ $((SECONDS - start)) -ge 5 ] && fail "the main window was not restored by a double click on its caption"
  sleep 0.2
done
fits_screen "$MAIN" "the restored main window"
shot restored
extents=$(xprop -id "$MAIN" _NET_FRAME_EXTENTS 2> /dev/null | cut -d= -f2 | tr -d ' ')
IFS=, read -r _ _ frame_top _ <<< "${extents:-0,0,0,0}"
y=$(xwininfo -id "$MAIN" 2> /dev/null | sed -n 's/.*Absolute upper-left Y: *//p')
caption_double_click "$((y - frame_top + 8))"
start=$SECONDS
until xprop -id "$MAIN" _NET_WM_STATE 2> /dev/null | grep -q MAXIMIZED; do
  [ $((SECONDS - start)) -ge 5 ] && fail "the main window was not maximised again"
  sleep 0.2
done

step "Game > Exit, No to the save question"
menu alt+g x
wait_window '^Game Not Saved$'
keys "$W" n
expect_clean_exit

# --- second start: resume ------------------------------------------------------------------
step "start again: the welcome"
start_game
wait_window '\(Version '
WELCOME=$W

step "Resume Game: '$SAVE_NAME' (the newest save, selected)"
keys "$WELCOME" alt+r
wait_window '^Resume Game$'
keys "$W" Return
wait_gone '^Resume Game$'
wait_title '\(2019, Week 3\)$'

step "Game > Exit, nothing changed"
menu alt+g x
expect_clean_exit

# --- third start: resume the save made in the middle of the watched game -------------------
step "start again: the welcome"
start_game
wait_window '\(Version '
WELCOME=$W

step "Resume Game: 'Mid Game'; the watched game goes on and takes a called play by key"
keys "$WELCOME" alt+r
wait_window '^Resume Game$'
RESUME=$W
# The list is sorted ('[Auto Save]', 'Mid Game', 'Play Through'): M chooses 'Mid Game'.
keys "$RESUME" m
sleep 0.3
shot resume-mid-game-chosen
keys "$RESUME" Return
wait_gone '^Resume Game$'
has_focus "$MAIN" "the main window"
wait_still
shot resumed-mid-game
# A play group (a letter), a call (a digit) or a continue (Space): one of them changes the
# screen, whatever snap the save was made at (at a fourth down the special group shows only
# the cards 5..0, so a digit alone may find no card).
taken=""
for key in a 1 space f 2 space; do
  base=$(screen_hash)
  say "  key $key"
  xdotool key "$key"
  if wait_change "$base" 5; then
    taken=$key
    break
  fi
done
[ -n "$taken" ] || fail "the resumed game took none of the keys A, 1, Space, F, 2"
say "  the resumed game took the key $taken"
wait_still
shot resumed-mid-game-after-key
finish_watched_game

step "Game > Exit, No to the save question"
menu alt+g x
wait_window '^Game Not Saved$'
keys "$W" n
expect_clean_exit

# --- the save --------------------------------------------------------------------------------
step "the saved game loads in reviz-tool"
(cd "$GAME" && "$TOOL" info "$SAVE_NAME.brx") > "$OUT/info.txt" 2>&1 || fail "reviz-tool info failed: $(tail -n 5 "$OUT/info.txt")"
stored=$(sed -n 's/^checksum: //p' "$OUT/info.txt")
computed=$(sed -n 's/^checksum-now: //p' "$OUT/info.txt")
say "  teams: $(sed -n 's/^teams: //p' "$OUT/info.txt"), checksum $stored, computed $computed"
[ -n "$stored" ] && [ "$stored" = "$computed" ] || fail "the save's checksum $stored is not $computed"
(cd "$GAME" && "$TOOL" timeline "$SAVE_NAME.brx") > "$OUT/timeline.txt" 2>&1 ||
  fail "reviz-tool timeline failed: $(tail -n 5 "$OUT/timeline.txt")"
current=$(sed -n 's/^current: //p' "$OUT/timeline.txt")
say "  the saved week: $current $(sed -n 's/^label: //p' "$OUT/timeline.txt")"
[[ $current =~ ^Week\ 3\  ]] || fail "the save holds '$current', not week 3"

say "PASSED in ${SECONDS}s"
exit 0
