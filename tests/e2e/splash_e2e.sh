#!/usr/bin/env bash
# While the editor starts, it shows its About window, drawn, on a desktop with a window manager;
# then the editor window replaces it.
set -euo pipefail
editor=$1 splash=$2 demo=$3
source "$(dirname "$0")/desktop.sh"

mkdir "$e2e_work/saves"
cp "$demo"/*.resident2 "$e2e_work/saves/"
desktop_start
QT_QPA_PLATFORM=xcb "$splash" "$editor" "$e2e_work/saves"
