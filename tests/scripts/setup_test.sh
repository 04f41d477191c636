#!/usr/bin/env bash
# The README's two commands install the Debian packages they need: only those missing, with
# apt-get, through sudo when not root, saying what they install. Run against stand-ins for
# dpkg-query, apt-get, sudo and id that record what they were asked, so no package is touched.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'SHIM'
#!/usr/bin/env bash
package=${!#}
for installed in $FAKE_INSTALLED; do
  [ "$installed" = "$package" ] && { printf 'install ok installed'; exit 0; }
done
echo "dpkg-query: no packages found matching $package" >&2
exit 1
SHIM
cat >"$work/bin/apt-get" <<'SHIM'
#!/usr/bin/env bash
echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$FAKE_LOG"
SHIM
cat >"$work/bin/sudo" <<'SHIM'
#!/usr/bin/env bash
echo "sudo $1" >>"$FAKE_LOG"
exec "$@"
SHIM
cat >"$work/bin/id" <<'SHIM'
#!/usr/bin/env bash
[ "$1" = "-u" ] && echo "$FAKE_UID"
SHIM
chmod +x "$work/bin/"*

all_packages=$(awk '!/^#/ && NF {print $1}' "$repo/scripts/packages" | tr '\n' ' ')
without() {  # the list of packages without those given
  local package kept=""
  for package in $all_packages; do
    [[ " $* " == *" $package "* ]] || kept+="$package "
  done
  echo "$kept"
}

failures=0
# run NAME UID INSTALLED PURPOSES EXPECTED_OUTPUT EXPECTED_LOG
run() {
  local name=$1 uid=$2 installed=$3 purposes=$4 want_output=$5 want_log=$6 output log
  : >"$work/log"
  output=$(env -u DEBIAN_FRONTEND PATH="$work/bin:$PATH" FAKE_UID="$uid" FAKE_INSTALLED="$installed" FAKE_LOG="$work/log" \
    bash -c 'source "$1/scripts/setup.sh"; install_packages $2' _ "$repo" "$purposes" 2>&1)
  log=$(cat "$work/log")
  if [ "$output" = "$want_output" ] && [ "$log" = "$want_log" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name"
    echo "  output: $output"; echo "  wanted: $want_output"
    echo "  asked:  $log"; echo "  wanted: $want_log"
    failures=$((failures + 1))
  fi
}

run "nothing missing: nothing said, nothing installed" 0 "$all_packages" "build test" "" ""
run "as root: the missing ones, with apt-get" 0 "$(without xdotool openbox)" "build test" \
  "Installing the missing Debian packages: xdotool openbox" \
  "apt-get update -qq (DEBIAN_FRONTEND=)
apt-get install -y -qq xdotool openbox (DEBIAN_FRONTEND=noninteractive)"
run "not root: through sudo" 1000 "$(without qt6-base-dev)" "build test" \
  "Installing the missing Debian packages: qt6-base-dev" \
  "sudo apt-get
apt-get update -qq (DEBIAN_FRONTEND=)
sudo env
apt-get install -y -qq qt6-base-dev (DEBIAN_FRONTEND=noninteractive)"
run "starting the editor needs no test packages" 1000 "$(without xvfb openbox)" "build" "" ""
run "starting the editor installs a missing build package" 0 "$(without xvfb cmake)" "build" \
  "Installing the missing Debian packages: cmake" \
  "apt-get update -qq (DEBIAN_FRONTEND=)
apt-get install -y -qq cmake (DEBIAN_FRONTEND=noninteractive)"

[ "$failures" -eq 0 ]
