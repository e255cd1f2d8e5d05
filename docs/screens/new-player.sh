#!/bin/bash
# Plays the game as a new player would, under Xvfb with real key presses and clicks (xdotool):
# a fresh save, the main menu, the garage, the settings and mapping, the leaderboards, a race on
# track 1 of location 1, the pause window and back to the main menu. Keeps a screenshot (F12) at
# each step and copies them here under the names below.
# Usage: xvfb-run -a -s "-screen 0 1280x720x24" docs/screens/new-player.sh BUILD_DIR
set -euo pipefail
game="$1/apps/propstorm/propstorm"
out="$(cd "$(dirname "$0")" && pwd)"
save="$(mktemp -d)"
"$game" --windowed 1280x720 --save-dir "$save" >"$save/game.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
xdotool search --sync --onlyvisible --name Propstorm >/dev/null
started=$(date +%s)

shot() { xdotool key F12; sleep 0.6; mv "$(ls -t "$save"/screenshots/*.png | head -1)" "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1.2}"; }

sleep 4.5                     # the starter parts arrive at 3 s
xdotool key Escape; sleep 0.6  # their message window
shot main-menu
click 190 256 2.5             # Garage
shot garage
click 150 658                 # Close
click 190 312 2.5             # Settings
shot settings
click 548 256 0.5             # Input: Custom Mapped Setup, which uses the mapping
click 194 661                 # Controller mapping
shot mapping
xdotool key Escape; sleep 0.8  # back to the settings
click 634 256 0.5             # Input: Keyboard again
xdotool key Escape; sleep 1.5  # saved and closed
click 190 424                 # Sign in
click 190 480                 # Leaderboards
shot leaderboards
click 640 660                 # Close
click 190 200 2.0             # Play
click 250 279 6.0             # Location 1: fade, load, track menu
shot track-menu
click 400 320 5.0             # Track 1
shot race-start
click 430 370 4.0             # Bronze; the countdown runs
echo "new-player: racing on track 1 after $(( $(date +%s) - started )) s"
xdotool keydown w; sleep 1.6; xdotool keyup w
xdotool keydown Up; sleep 1.0; xdotool keyup Up
shot racing
xdotool key Escape; sleep 0.8
shot pause
click 640 450 4.0             # Main menu: fade and load
shot back-to-menu
echo "new-player: back on the main menu after $(( $(date +%s) - started )) s"
grep -c "error" "$save/game.log" | sed 's/^/new-player: error lines in the log: /' || true
