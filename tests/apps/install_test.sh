#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed game headless from a folder
# of its own, with no content setting: it must find everything it needs relative to itself.
set -euo pipefail
build=$1
id=org.propstorm.Propstorm
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/propstorm share/propstorm/scenes/scenes.json share/propstorm/input.json \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man6/propstorm.6 share/doc/propstorm/LICENSE; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

# The licence the metainfo declares is the one shipped.
grep -q "<project_license>MIT</project_license>" "$prefix/share/metainfo/$id.metainfo.xml"
[ "$(head -1 "$prefix/share/doc/propstorm/LICENSE")" = "MIT License" ]

cd "$prefix"
unset PROPSTORM_CONTENT
export XDG_DATA_HOME="$prefix/data" XDG_CONFIG_HOME="$prefix/config"
"$prefix/bin/propstorm" --version | grep -qx "propstorm [0-9.]*"
for scene in 0 1 4; do
  "$prefix/bin/propstorm" --headless --scene $scene --seconds 0.5 2>"$prefix/err" ||
    { echo "scene $scene failed:"; cat "$prefix/err"; exit 1; }
done

# The player's own input configuration is read over the shipped one.
mkdir -p "$prefix/config/propstorm"
echo '{"axes": [' > "$prefix/config/propstorm/input.json"
"$prefix/bin/propstorm" --headless --seconds 0.1 2>"$prefix/err"
grep -q "config/propstorm/input.json: /: invalid JSON" "$prefix/err" || { cat "$prefix/err"; exit 1; }

# Without its content the game says where it looked, in one line, and stops.
mv "$prefix/share/propstorm" "$prefix/share/elsewhere"
if "$prefix/bin/propstorm" --headless --seconds 0.1 2>"$prefix/err"; then echo "ran without content"; exit 1; fi
[ "$(wc -l <"$prefix/err")" -eq 1 ] && grep -q "no content folder at $prefix/share/propstorm" "$prefix/err" ||
  { cat "$prefix/err"; exit 1; }
echo "installed game runs"
