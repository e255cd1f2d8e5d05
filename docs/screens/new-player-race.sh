#!/bin/bash
# A new player's first race on each location, under Xvfb with real key presses and clicks
# (xdotool): a fresh save each time, the main menu, Play, the location, track 1, bronze, and a few
# seconds of flight on the keyboard. Keeps a screenshot (F12) at each step and copies them here:
# the track menu and the medal choice (location 1), and a race in progress on each location.
# Usage: xvfb-run -a -s "-screen 0 1280x720x24" docs/screens/new-player-race.sh BUILD_DIR
set -euo pipefail
game="$1/apps/propstorm/propstorm"
out="$(cd "$(dirname "$0")" && pwd)"

# F12 writes the picture at the end of a frame: wait for it (a loaded machine draws slowly).
shot() {
  xdotool key F12
  for _ in $(seq 50); do compgen -G "$save/screenshots/*.png" >/dev/null && break; sleep 0.2; done
  sleep 0.3; mv "$(ls -t "$save"/screenshots/*.png | head -1)" "$out/$1.png"
}
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1.2}"; }

for location in ${LOCATIONS:-1 2 3}; do
  save="$(mktemp -d)"
  "$game" --windowed 1280x720 --save-dir "$save" >"$save/game.log" 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name Propstorm >/dev/null
  sleep 4.5                      # the starter parts arrive at 3 s
  xdotool key Escape; sleep 0.6   # their message window
  click 190 200 2.0               # Play
  click 250 $((207 + 72 * location)) 6.0  # the location: fade, load, track menu
  [ "$location" = 1 ] && shot race-track-menu
  click 400 320 5.0               # Track 1
  [ "$location" = 1 ] && shot race-difficulty
  click 430 370 4.0               # Bronze; the countdown runs
  xdotool keydown w; sleep 1.0; xdotool keyup w
  xdotool keydown Up; sleep 1.2; xdotool keyup Up
  shot "race-location-$location"
  echo "new-player-race: location $location, error lines in the log: $(grep -c error "$save/game.log" || true)"
  kill $pid; wait $pid 2>/dev/null || true
  while xdotool search --name Propstorm >/dev/null 2>&1; do sleep 0.2; done
  rm -rf "$save"
done
