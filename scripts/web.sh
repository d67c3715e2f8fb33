#!/usr/bin/env bash
# The web build: the core and tobrin-run compiled to WebAssembly with Debian's
# Emscripten, run by Node.
#   web.sh build   installs what is missing (emscripten, nodejs, npm) and builds into
#                  build-web/ (TOBRIN_WEB_BUILD_DIR); then: node build-web/tobrin-run.js ARGS,
#                  or npm install -g build-web/tobrin-run-VERSION.tgz, the npm package
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOBRIN_WEB_BUILD_DIR:-$root/build-web}"

install_missing() {
  # googletest: GoogleTest's source, built into the machine tests that run under Node.
  local packages=(cmake make python3 emscripten nodejs nlohmann-json3-dev libtomlplusplus-dev googletest)
  # npm packs the runner as a package; a Node.js from elsewhere brings its own npm.
  command -v npm >/dev/null || packages+=(npm)
  local missing=() package
  for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  install_missing
  # Debian's em++ runs its JavaScript optimizer with the node on the PATH and needs
  # Debian's acorn, which a node from elsewhere does not look for by itself.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  emcmake cmake -S "$root" -B "$build" -DTOBRIN_WEB=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j2
}

case "${1:-}" in
  build) build ;;
  *) echo "usage: bash scripts/web.sh build" >&2; exit 2 ;;
esac
