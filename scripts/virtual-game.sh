# Shared by the scripts that drive the release build in a real window, on a display and a data folder of its own.
# They need Xvfb, xdotool and sqlite3.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$root/build/release/bin
data=$(mktemp -d)
started=()
trap 'for id in "${started[@]}"; do kill "$id" && wait "$id" || true; done; rm -rf "$data"' EXIT

settings() { sqlite3 -cmd '.timeout 5000' "$data/settings.db" "$1"; }

click() { xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1; }

# open_level LEVEL: starts the game at 540x960 and presses the home screen's main button.
open_level() {
  settings "CREATE TABLE settings(key TEXT PRIMARY KEY, value);
            INSERT INTO settings VALUES('INDEX_LEVEL_CURRENT', $(($1)))"
  Xvfb -displayfd 3 -screen 0 540x960x24 3>"$data/display" 2>/dev/null &
  started=($!)
  until [ -s "$data/display" ]; do sleep 0.1; done
  DISPLAY=:$(<"$data/display")
  export DISPLAY
  ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11 "$bin/loose-ends" --data-dir "$data" --window 540x960 >/dev/null &
  started=($! "${started[@]}")
  sleep $((6 * ${PAUSE:-1}))
  click 270 768
  sleep 2
}
