#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts the desktop atlas on the
# shipped atlas. Without a display it runs the program on a private X server (Xvfb), saves
# screenshots of its windows into build/ and ends it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=OFF
cmake --build build -j "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  exec build/bin/varnholt
fi

echo "No display here: running varnholt under Xvfb and saving screenshots into build/."
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -f "$fifo"
}
trap cleanup EXIT
read -r -t 30 n <"$fifo"
export DISPLAY=":$n"
QT_QPA_PLATFORM=xcb build/bin/varnholt &
app=$!
# The splash shows while the atlas loads; then the main window opens behind it.
for _ in $(seq 1 120); do
  [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -ge 2 ] && break
  kill -0 "$app" 2>/dev/null || { echo "varnholt ended early"; exit 1; }
  sleep 0.5
done
sleep 3
import -window root build/varnholt-start.png
# A key closes the splash; what stays is the main window.
for w in $(xdotool search --onlyvisible --pid "$app"); do
  eval "$(xdotool getwindowgeometry --shell "$w")"
  if [ "$WIDTH" = 600 ] && [ "$HEIGHT" = 245 ]; then
    xdotool windowfocus --sync "$w" key Escape || true
  fi
done
sleep 2
import -window root build/varnholt.png
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=""
echo "varnholt ended."
echo "screenshots: build/varnholt-start.png (with the splash), build/varnholt.png (the main window)"
