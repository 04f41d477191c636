# Sourced by the scripts: installs the Debian packages they need that are missing.
#   install_packages PURPOSE...   installs the packages of scripts/packages listed for any of the
#                                 purposes given (build, test), only those not installed yet

# The packages of scripts/packages for the purposes given.
packages_for() {
  local list
  list="$(dirname "${BASH_SOURCE[0]}")/packages"
  local package purpose wanted
  while read -r package purpose; do
    case "$package" in '' | '#'*) continue ;; esac
    for wanted in "$@"; do
      if [ "$purpose" = "$wanted" ]; then echo "$package"; break; fi
    done
  done <"$list"
}

package_installed() {
  case "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" in
    *"install ok installed"*) return 0 ;;
    *) return 1 ;;
  esac
}

install_packages() {
  local missing=() package
  for package in $(packages_for "$@"); do
    package_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing the missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Cannot install them: not root and no sudo. Install them, then run this again." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  if ! command -v apt-get >/dev/null; then
    echo "Cannot install them: no apt-get on this machine. Install them, then run this again." >&2
    return 1
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
