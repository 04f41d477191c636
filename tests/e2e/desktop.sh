# Sourced by the end-to-end tests: a player's desktop on a virtual X server (Xvfb, 1280 x 1024)
# under a real window manager (openbox), and the editor started on it.
#   desktop_start          starts both and exports DISPLAY
#   editor_start FOLDER    starts the editor on FOLDER and sets $window to its window
#   editor_wait_end        waits for the editor to end; returns its exit status
# Everything started here is stopped when the test's shell exits.

e2e_work=$(mktemp -d)
xvfb_pid="" wm_pid="" app_pid=""

desktop_cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$e2e_work"
}
trap desktop_cleanup EXIT

# Starts Xvfb on a free display and waits until it answers there. A server of another test that is
# going away at that moment can take the new server's socket with it; then this one is given up.
xvfb_start() {
  rm -f "$e2e_work/display"
  exec 3>"$e2e_work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$e2e_work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$e2e_work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$e2e_work/display" ]; then
    export DISPLAY=":$(head -n1 "$e2e_work/display")"
    for _ in $(seq 50); do
      xprop -root >/dev/null 2>&1 && return 0
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  return 1
}

desktop_start() {
  local attempt
  for attempt in 1 2 3; do
    xvfb_start && break
    echo "the X server did not answer (attempt $attempt):"; cat "$e2e_work/xvfb.log"
    [ "$attempt" -lt 3 ] || return 1
  done
  echo "X server on $DISPLAY"
  # openbox's own configuration, so the test does not depend on the user's.
  HOME="$e2e_work" openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { echo "openbox is managing"; return 0; }
    sleep 0.1
  done
  echo "the window manager did not start"; cat "$e2e_work/openbox.log"; return 1
}

editor_start() {
  QT_QPA_PLATFORM=xcb "$editor" "$1" >"$e2e_work/editor.log" 2>&1 &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Stashwerk 2 - V1\.0\.2$' | head -n1 || true)
  if [ -z "$window" ]; then
    echo "the editor window never mapped"; cat "$e2e_work/editor.log"; return 1
  fi
  echo "editor window $window"
  sleep 1  # let the first paint land
}

editor_wait_end() {
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then
    echo "the editor did not end after its window was closed"; return 1
  fi
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  echo "editor ended with status $status"
  return "$status"
}

# The screen position of the editor's client area: sets origin_x and origin_y.
client_origin() {
  origin_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
  origin_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
}

# Moves the pointer to a point of the client area, as a real mouse would (XTEST).
pointer_to() {
  client_origin
  local x=$((origin_x + $1)) y=$((origin_y + $2))
  # --sync waits for the pointer to move, so it is not asked to move where it already is.
  [ "$(xdotool getmouselocation | cut -d' ' -f1,2)" = "x:$x y:$y" ] || xdotool mousemove --sync "$x" "$y"
}

# Runs a check until it passes, for at most five seconds: the editor answers input asynchronously.
wait_until() {
  local deadline=$((SECONDS + 5))
  while [ $SECONDS -lt $deadline ]; do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  "$@"
}

# Closes the editor's window as a player would: the window manager's close key.
editor_close() {
  xdotool windowactivate --sync "$window" key alt+F4
}

# Prints the frame of a window as the window manager drew it: "x y width height" on the screen.
window_frame() {
  local info left right top bottom x y width height
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  width=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  height=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((width + ${left:-0} + ${right:-0})) $((height + ${top:-0} + ${bottom:-0}))"
}
