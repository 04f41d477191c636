#!/usr/bin/env bash
# A player edits the inventory of the first demo save (Ada: every item is offered) with the mouse
# and the keyboard, on a desktop with a window manager, and sees the pictures change on screen.
set -euo pipefail
editor=$1 look=$2 demo=$3 sheet=$4 pixels=$5
source "$(dirname "$0")/desktop.sh"

canvas_top=32  # the drawn inventory screen starts below the band with the file list
# Client-area points of the drawn screen.
slot_x() { echo $((131 + 80 * ($1 % 2))); }
slot_y() { echo $((canvas_top + 89 + 60 * ($1 / 2))); }
pixel_is() { [ "$("$look" pixel "$window" "$1" "$2")" = "$3" ]; }
# The upper part of a slot's cell (inside its frame, above the count) shows the sheet's cell.
slot_shows() {  # slot, sheet column, sheet row, width in cells
  "$look" picture "$window" $(($(slot_x "$1") + 1)) $(($(slot_y "$1") + 1)) $((80 * $4 - 2)) 30 \
    "$sheet" $((80 * $2 + 1)) $((60 * $3 + 1))
}
step() { echo "--- $(date +%T) $*"; }
choose_item() {  # opens the item list with a click and picks an entry by typing its name
  pointer_to 410 $((canvas_top + 230))
  xdotool click 1
  sleep 0.5
  xdotool type --delay 50 "$1"
  xdotool key Return
}
question_box() { xdotool search --onlyvisible --name '^Stashwerk 2$' | head -n1; }

mkdir "$e2e_work/saves"
cp "$demo"/Ada.resident2 "$e2e_work/saves/"
desktop_start
editor_start "$e2e_work/saves"

# Ada's slots: 0 Beretta, 2 Green Herb (sheet cell 1, 4), 3 Red Herb (sheet cell 2, 4).
step "hovering slot 0 frames it in red"
pointer_to $(($(slot_x 0) + 40)) $(($(slot_y 0) + 30))
wait_until pixel_is "$(slot_x 0)" "$(slot_y 0)" "255 0 0"

step "clicking slot 0 frames it in white"
xdotool click 1
wait_until pixel_is "$(slot_x 0)" "$(slot_y 0)" "255 255 255"

step "the count options paint the window's grey with white captions"
# Mostly the background, with the caption in white; before the fix they showed light grey.
colours_of() { "$pixels" "$window" 300 "$1" 53 17 | awk '{print $3, $4, $5}'; }
background_of() { colours_of "$1" | sort | uniq -c | sort -rn | awk 'NR == 1 {print $2, $3, $4}'; }
option_is_grey() { [ "$(background_of "$1")" = "128 128 128" ]; }
for top in 284 308; do
  wait_until option_is_grey "$top"
  colours_of "$top" | grep -x '255 255 255' >/dev/null
done

step "the logo opens the About window; Enter closes it and the choice on slot 0 is still there"
about_window() { xdotool search --onlyvisible --name '^About$' | head -n1; }
pointer_to 410 $((canvas_top + 366))
xdotool click 1
wait_until about_window
xdotool key Return
wait_until bash -c "! xdotool search --onlyvisible --name '^About\$' >/dev/null"
pixel_is "$(slot_x 0)" "$(slot_y 0)" "255 255 255"

step "the Knife chosen with the keyboard and applied with a click on the large picture"
choose_item "Kn"
sleep 0.5
pointer_to 410 $((canvas_top + 60))
xdotool click 1
wait_until slot_shows 0 1 0 1

step "a two-slot item over the Red Herb: the question, answered No"
pointer_to $(($(slot_x 2) + 40)) $(($(slot_y 2) + 30))
xdotool click 1
choose_item "Sub"
sleep 0.5
pointer_to 410 $((canvas_top + 316))  # cmdOK
xdotool click 1
wait_until question_box
xdotool key n
sleep 0.5
slot_shows 2 1 4 1
slot_shows 3 2 4 1

step "the same again, answered Yes: the Sub Machine Gun fills slots 2 and 3"
pointer_to $(($(slot_x 2) + 40)) $(($(slot_y 2) + 30))
xdotool click 1
choose_item "Sub"
sleep 0.5
pointer_to 410 $((canvas_top + 316))
xdotool click 1
wait_until question_box
xdotool key Return
wait_until slot_shows 2 4 1 2

editor_close
editor_wait_end
