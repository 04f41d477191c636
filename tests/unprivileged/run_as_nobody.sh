#!/usr/bin/env bash
# Runs the tests of what a user may not read or write as an unprivileged user. Root may read and
# write everything, so when the suite runs as root these tests skip there and run here instead.
# When the suite does not run as root they ran with the others, and this test reports itself
# skipped (77). Anything that keeps them from really running here is a failure, never a pass.
#   run_as_nobody.sh TEST_BINARY GTEST_FILTER
set -uo pipefail
binary=$(realpath "$1")
filter=$2
skipped=77

if [ "$(id -u)" -ne 0 ]; then
  echo "not running as root: these tests ran with the others"
  exit $skipped
fi

# Every pattern of the filter must name a test, so that a renamed test cannot drop out unseen.
IFS=: read -ra patterns <<< "$filter"
for pattern in "${patterns[@]}"; do
  if ! QT_QPA_PLATFORM=offscreen "$binary" --gtest_list_tests --gtest_filter="$pattern" 2>/dev/null |
       grep -q '^  '; then
    echo "no test matches '$pattern'"
    exit 1
  fi
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown nobody:nogroup "$home" && chmod 700 "$home" || exit 1

output=$(cd "$home" && env -i PATH="$PATH" HOME="$home" TMPDIR="$home" XDG_RUNTIME_DIR="$home" \
           QT_QPA_PLATFORM=offscreen \
           setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all \
           "$binary" --gtest_filter="$filter" 2>&1)
status=$?
echo "$output"
if [ $status -ne 0 ]; then
  exit 1
fi
if grep -q '^\[  SKIPPED \]' <<< "$output"; then
  echo "a test skipped although it ran unprivileged"
  exit 1
fi
if ! grep -q '^\[  PASSED  \] [1-9]' <<< "$output"; then
  echo "no test passed"
  exit 1
fi
