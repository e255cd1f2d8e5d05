#!/bin/sh
# Takes the four camera views of the flight test ground at 1280x720 under Xvfb, the drone flying forward.
# Usage: docs/screens/shoot.sh BUILD_DIR   (e.g. build/release)
set -e
game="$1/apps/propstorm/propstorm"
out="$(dirname "$0")"
for view in ${VIEWS:-0 1 2 3}; do
  save="$(mktemp -d)"
  # A save that starts in the view to show; flying-forward.json presets the rest and flies.
  "$game" --headless --scene 0 --seconds 0 --save-dir "$save" 2>/dev/null
  sqlite3 "$save/save.sqlite3" "INSERT OR REPLACE INTO store_values (key, type, value) VALUES ('CmaView', 0, $view);"
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scenario "$out/flying-forward.json" --windowed 1280x720 \
    --save-dir "$save" --screenshot "$out/location1-view$view.png" --at 7 >/dev/null 2>&1
  rm -rf "$save"
done
# The characters' bodies side by side (scene 5).
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene 5 --windowed 1280x720 \
  --screenshot "$out/characters.png" --at 2 2>/dev/null
# The firing range (scene 7): the turret firing and a rocket in flight, its blast, the barrels bursting.
range="$out/../../content/scenarios/firing-range.json"
for shot in firing-range:1.0 explosion:1.2 barrels-burst:2.7; do
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scenario "$range" --windowed 1280x720 \
    --screenshot "$out/${shot%%:*}.png" --at "${shot#*:}" >/dev/null 2>&1
done
# The drone firing on the flight test ground: its rocket bursting on the wall ahead.
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scenario "$out/../../content/scenarios/drone-firing.json" \
  --windowed 1280x720 --save-dir "$(mktemp -d)" --screenshot "$out/drone-firing.png" --at 5.5 >/dev/null 2>&1
# A firefight on the town's square (zombie missions): the zombie on the drone's line, then the barrel's blast beyond it.
for shot in firefight:4.2 firefight-explosion:9.1; do
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scenario "$out/../../content/scenarios/firefight.json" \
    --windowed 1280x720 --save-dir "$(mktemp -d)" --screenshot "$out/${shot%%:*}.png" --at "${shot#*:}" >/dev/null 2>&1
done
# The race's result window of race-gold.json (the track menu, the medal choice and a race on each
# location are a new player's, taken by new-player-race.sh).
race() {
  save="$(mktemp -d)"
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scenario "$1" --windowed 1280x720 \
    --save-dir "$save" --screenshot "$out/$2" --at "$3" >/dev/null 2>&1
  rm -rf "$save"
}
race "$out/../../content/scenarios/race-gold.json" race-result.png 34.5
# The living city and the props: traffic at a crossing of location 3, the tornado of location 2,
# a bonus box (and the inflatable) on location 1.
for shot in city-crossing:8.5 tornado:3 bonus-box:2; do race "$out/${shot%%:*}.json" "${shot%%:*}.png" "${shot#*:}"; done
