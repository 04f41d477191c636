#!/usr/bin/env bash
# A player puts an item into an empty slot with the mouse, saves, and finds the item again after
# loading the file anew; on disk only that record has changed.
set -euo pipefail
editor=$1 look=$2 demo=$3 sheet=$4
source "$(dirname "$0")/desktop.sh"

canvas_top=32
slot_x() { echo $((131 + 80 * ($1 % 2))); }
slot_y() { echo $((canvas_top + 89 + 60 * ($1 / 2))); }
slot_shows() {  # slot, sheet column, sheet row
  "$look" picture "$window" $(($(slot_x "$1") + 1)) $(($(slot_y "$1") + 1)) 78 30 \
    "$sheet" $((80 * $2 + 1)) $((60 * $3 + 1))
}
step() { echo "--- $(date +%T) $*"; }
message_box() { xdotool search --onlyvisible --name '^Stashwerk 2$' | head -n1; }
# Picks an entry of a closed drop-down list with the keyboard: a click opens it, typing finds the
# entry, Return chooses it.
choose_in_list() {  # client x, client y, text to type
  pointer_to "$1" "$2"
  xdotool click 1
  sleep 0.5
  xdotool type --delay 50 "$3"
  xdotool key Return
}

mkdir "$e2e_work/saves"
cp "$demo"/Ada.resident2 "$demo"/"Claire B.resident2" "$e2e_work/saves/"
save="$e2e_work/saves/Ada.resident2"
cp "$save" "$e2e_work/before"
desktop_start
editor_start "$e2e_work/saves"

step "the Knife (sheet cell 1, 0) into Ada's empty slot 5, applied with cmdOK"
pointer_to $(($(slot_x 5) + 40)) $(($(slot_y 5) + 30))
xdotool click 1
choose_in_list 410 $((canvas_top + 230)) "Kn"
sleep 0.5
pointer_to 410 $((canvas_top + 316))
xdotool click 1
wait_until slot_shows 5 1 0

step "Save, and the message answered"
pointer_to 44 16
xdotool click 1
wait_until message_box
xdotool key Return
sleep 0.5

step "on disk only record 5 changed: [1, 0, 0, 0] at 1452, and the length is kept"
changed=$(cmp -l "$e2e_work/before" "$save" | awk '{print $1 - 1, $3}' || true)
echo "changed bytes (offset, new value): $changed"
[ "$changed" = "1452 1" ]
[ "$(stat -c %s "$save")" = "$(stat -c %s "$e2e_work/before")" ]

step "Claire B, then Ada again: the Knife is back in slot 5"
choose_in_list 190 14 "Cl"
wait_until slot_shows 5 2 3  # Claire's Bowgun Bolts
choose_in_list 190 14 "Ad"
wait_until slot_shows 5 1 0

editor_close
editor_wait_end
