#!/usr/bin/env bash
# Starts the editor on a fixture save folder under Xvfb, waits for its window to map, checks what it
# shows and closes it; the editor must then end by itself with status 0.
set -euo pipefail
editor=$1 probe=$2 demo=$3
work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/saves"
cp "$demo"/*.resident2 "$work/saves/"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
echo "X server on $DISPLAY"

QT_QPA_PLATFORM=xcb "$editor" "$work/saves" >"$work/editor.log" 2>&1 &
app_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Stashwerk 2 - V1\.0\.2$' | head -n1 || true)
if [ -z "$window" ]; then
  echo "the editor window never mapped"; cat "$work/editor.log"; exit 1
fi
echo "editor window $window"
sleep 1  # let the first paint land

"$probe" "$window" "${E2E_SCREENSHOT:-$work/editor.ppm}"

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
  echo "the editor did not end after its window was closed"; exit 1
fi
wait "$app_pid"
status=$?
app_pid=""
echo "editor ended with status $status"
exit "$status"
