#!/bin/sh
# Takes the four camera views of location 1 at 1280x720 under Xvfb.
# Usage: docs/screens/shoot.sh BUILD_DIR   (e.g. build/release)
set -e
game="$1/apps/propstorm/propstorm"
out="$(dirname "$0")"
for view in 0 1 2 3; do
  save="$(mktemp -d)"
  # A save with the first-run build (four rotors, first motor, battery and camera), the telemetry
  # module (its HUD shows in view 0), track 1 and the view to show.
  "$game" --headless --scene 0 --seconds 0 --save-dir "$save" 2>/dev/null
  sqlite3 "$save/save.sqlite3" "INSERT OR REPLACE INTO store_values (key, type, value) VALUES
    ('Current_Frame_Progress_Pref', 0, 2), ('Current_Motor_Progress_Pref', 0, 1),
    ('Current_Battary_Progress_Pref', 0, 1), ('Current_Fpv_Progress_Pref', 0, 1),
    ('Current_TEL_Progress_Pref', 0, 1), ('CurrentSelectLevel', 0, 1), ('CmaView', 0, $view);"
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene 1 --windowed 1280x720 --save-dir "$save" \
    --screenshot "$out/location1-view$view.png" --at 6 2>/dev/null
  rm -rf "$save"
done
