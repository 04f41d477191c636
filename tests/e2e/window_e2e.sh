#!/usr/bin/env bash
# The editor's window on a desktop with a window manager, as a player first meets it: it opens
# centred on the screen and wholly on it, the side pack box shows its back colour, and the mouse
# wheel over the file list does nothing unless the list has the focus. (The count options show
# only while a choice is pending; the window tests grab them.)
set -euo pipefail
editor=$1 look=$2 demo=$3
source "$(dirname "$0")/desktop.sh"

readonly ScreenWidth=1280 ScreenHeight=1024
failures=0
check() {  # check WHAT CONDITION...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# Pixels of a rectangle of the window that are not the colour given: "x y r g b" lines.
pixels_not() {  # pixels_not X Y WIDTH HEIGHT R G B
  "$look" "$window" "$1" "$2" "$3" "$4" | awk -v r="$5" -v g="$6" -v b="$7" '$3 != r || $4 != g || $5 != b'
}
# A digest of the drawn screen below the band with the file list (a tooltip may cover the band).
screen_digest() {
  "$look" "$window" 0 100 524 326 | md5sum | cut -d' ' -f1
}

mkdir "$e2e_work/saves"
cp "$demo"/*.resident2 "$e2e_work/saves/"
desktop_start
editor_start "$e2e_work/saves"

# --- Where the window opened ---------------------------------------------------------------------
read -r x y width height < <(window_frame "$window")
echo "frame at $x, $y, $width x $height"
check "the frame lies wholly on the screen" \
  test "$x" -ge 0 -a "$y" -ge 0 -a $((x + width)) -le $ScreenWidth -a $((y + height)) -le $ScreenHeight
centre_x=$((2 * x + width - ScreenWidth)) centre_y=$((2 * y + height - ScreenHeight))  # twice the offset
check "the frame is centred on the screen (offset ${centre_x}/2, ${centre_y}/2)" \
  test "${centre_x#-}" -le 2 -a "${centre_y#-}" -le 2

# --- Back colours --------------------------------------------------------------------------------
# chkSidePack stands at 104, 300 on the canvas, which starts 32 below the window's top; the rows
# above and below its box hold only its back colour.
check "chkSidePack paints RGB(33, 33, 82)" \
  test -z "$(pixels_not 104 332 13 1 33 33 82; pixels_not 104 348 13 1 33 33 82)"

# --- The wheel over the file list --------------------------------------------------------------
xdotool mousemove --window "$window" 104 362 click 1  # the focus into txtSaves
sleep 0.3
xdotool mousemove --window "$window" 190 14  # over the closed file list
sleep 0.3
before=$(screen_digest)
xdotool click 5 click 5 click 4 click 5
sleep 0.5
check "the wheel over the list without the focus changes nothing" test "$(screen_digest)" = "$before"
# With the focus the same wheel turns to another save, so the turns above did reach the list.
xdotool key shift+Tab shift+Tab
sleep 0.3
xdotool click 5
sleep 0.5
check "the wheel over the list with the focus loads another save" test "$(screen_digest)" != "$before"

# Closed as a player would, through the window manager.
xdotool windowactivate --sync "$window" key alt+F4
editor_wait_end
[ "$failures" -eq 0 ]
