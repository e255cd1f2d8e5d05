#!/usr/bin/env bash
# A session played in a window with real key presses (xdotool) and recorded with --record, then
# replayed headless twice: both replays must print the same lines and end in the recorded state.
# Usage: xvfb-run -a -s "-screen 0 1280x720x24" tests/apps/recorded_session.sh BUILD_DIR [KEEP_DIR]
set -euo pipefail
game="$1/apps/propstorm/propstorm"
work=$(mktemp -d)
keep=${2:-}
trap 'rm -rf "$work"' EXIT

# The flight test ground, fresh save: climb, fly forward, turn, change the camera, come down. A
# small window, so that drawing in software keeps up with the frame time (a slower machine only
# plays the keys later in game time).
"$game" --record "$work/session.json" --scene 6 --seconds 16 --windowed 320x180 --save-dir "$work/save" \
  2>"$work/record.log" &
pid=$!
xdotool search --sync --onlyvisible --name Propstorm >/dev/null
sleep 5.5                                  # the drone holds for 3 s after the scene starts
xdotool keydown w; sleep 1.4; xdotool keyup w
xdotool keydown Up; sleep 1.2; xdotool keyup Up
xdotool keydown d; sleep 0.6; xdotool keyup d
xdotool key c; sleep 0.4
xdotool keydown Left; sleep 0.8; xdotool keyup Left
xdotool keydown s; sleep 0.8; xdotool keyup s
wait $pid
cat "$work/record.log" >&2

recorded=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["stateHash"])' "$work/session.json")
keys=$(grep -c '"key"' "$work/session.json" || true)
for run in 1 2; do
  "$game" --headless --scenario "$work/session.json" --save-dir "$work/replay$run" >"$work/replay$run.out" \
    2>"$work/replay$run.log" || { echo "replay $run failed:"; cat "$work/replay$run.log"; tail -1 "$work/replay$run.out"; exit 1; }
done
cmp -s "$work/replay1.out" "$work/replay2.out" || { echo "the replays differ"; diff "$work/replay1.out" "$work/replay2.out" | head; exit 1; }
end=$(tail -1 "$work/replay1.out")
grep -q "\"stateHash\":\"$recorded\",\"sameAsRecorded\":true" <<<"$end" || { echo "not the recorded state: $end"; exit 1; }
[ "$keys" -ge 12 ] || { echo "only $keys key events were recorded"; exit 1; }
if [ -n "$keep" ]; then cp "$work/session.json" "$work/replay1.out" "$work/replay2.out" "$keep/"; fi
echo "recorded $keys key events; the drone's last probe: $(grep '"object":"Drone"' "$work/replay1.out" | tail -1 | cut -c1-110)"
echo "replayed twice with identical output: $end"
