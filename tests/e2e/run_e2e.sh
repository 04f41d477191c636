#!/usr/bin/env bash
# Starts the editor on a copy of the demo saves on a desktop with a window manager, checks what its
# window shows and closes it; the editor must then end by itself with status 0.
set -euo pipefail
editor=$1 probe=$2 demo=$3
source "$(dirname "$0")/desktop.sh"

mkdir "$e2e_work/saves"
cp "$demo"/*.resident2 "$e2e_work/saves/"
desktop_start
editor_start "$e2e_work/saves"
"$probe" "$window" "${E2E_SCREENSHOT:-$e2e_work/editor.ppm}"
editor_wait_end
