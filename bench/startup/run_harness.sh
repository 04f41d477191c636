#!/usr/bin/env bash
# Times the editor's start-up on a virtual desktop (Xvfb 1280 x 1024 under openbox, as the
# end-to-end tests run): a bare Qt window of the same size against the editor on folders of 3,
# 1,000, 10,000 and 30,000 saves, interleaved; and the same two bare windows that start-up shows.
#   run_harness.sh [--quick] [--runs N] BUILD_DIR
# --quick runs each case once, the editor on 3 saves only, as CI does.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runs=5 warmup=1 counts=(3 1000 10000 30000)
while [ $# -gt 1 ]; do
  case "$1" in
    --quick) runs=1 warmup=0 counts=(3); shift ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "run_harness.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
build=$(cd "$1" && pwd)

# What the painted windows show, in window coordinates: the bare window's grey; the editor's grey
# band above the screen, the caption column, the plain background, the large picture panel.
bare_pixels="10,10=808080;400,16=808080;515,415=808080"
editor_pixels="400,16=808080;60,232=10006b;295,232=848484;305,35=10006b"

cases=(--case "bare window" "$bare_pixels" "$build/bench/bare_window" -)
for count in "${counts[@]}"; do
  folder="$build/bench-saves/$count"
  if [ ! -e "$folder/.made" ]; then
    rm -rf "$folder"
    "$build/bench/make_bench_saves" "$count" "$folder"
    touch "$folder/.made"
  fi
  cases+=(--case "editor, $count saves" "$editor_pixels" "$build/stashwerk2" "$folder/")
done
# Last, so that the ratios to the second case stay the editor's own: the two windows start-up shows,
# bare (its splash drawn first), which is as fast as any start-up that shows them can be.
cases+=(--case "bare splash and window" "$bare_pixels" "$build/bench/bare_window" splash)

source "$here/../../tests/e2e/desktop.sh"
desktop_start
# Qt wants a private runtime folder; without one it warns on every launch.
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build/bench/startup_harness" --runs "$runs" --warmup "$warmup" "${cases[@]}"
