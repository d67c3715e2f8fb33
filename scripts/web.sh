#!/usr/bin/env bash
# The web build: the core and tobrin-run compiled to WebAssembly with Debian's
# Emscripten, run by Node; and the page (web/page/, TypeScript built by Vite) with the
# core in a static site.
#   web.sh         builds, then serves the site on http://localhost:8080/ (TOBRIN_WEB_PORT=N for
#                  another port) until Ctrl+C
#   web.sh build   installs what is missing (emscripten, nodejs, npm) and builds into
#                  build-web/ (TOBRIN_WEB_BUILD_DIR): node build-web/tobrin-run.js ARGS,
#                  and the page's static site in build-web/site/ (the core's module
#                  tobrin-core.js, .wasm, .d.ts, and the page), for any static host
#                  npm install -g build-web/tobrin-run-VERSION.tgz installs the runner's npm package
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOBRIN_WEB_BUILD_DIR:-$root/build-web}"

install_missing() {
  # librsvg2-bin draws the page's icons from the desktop's SVG; googletest: GoogleTest's
  # source, built into the machine tests that run under Node; fonttools (pyftsubset) with
  # python3-brotli cuts the page's fonts to its characters as WOFF2.
  local packages=(cmake make python3 emscripten nodejs nlohmann-json3-dev librsvg2-bin
                  googletest fonttools python3-fonttools python3-brotli)
  local missing=() package
  for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  # npm packs the runner and builds the page; a Node.js from elsewhere brings its own,
  # and Debian's npm would conflict with it.
  command -v npm >/dev/null || missing+=(npm)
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
  build_page
}

# The page's packages, exactly as the lockfile pins them, fetched again only when the
# lockfile changed; then the page built into the site beside the core, which it lists
# for offline use and so comes last.
build_page() {
  local page="$root/web/page"
  local stamp="$page/node_modules/.tobrin-lockfile"
  if ! cmp -s "$page/package-lock.json" "$stamp"; then
    (cd "$page" && npm ci --no-audit --no-fund --prefer-offline)
    cp "$page/package-lock.json" "$stamp"
  fi
  mkdir -p "$build/site"
  (cd "$page" && TOBRIN_SITE_DIR="$build/site" npm run --silent build)
}

serve() {
  build
  node "$root/web/page/tools/serve.mjs" "$build/site" --port "${TOBRIN_WEB_PORT:-8080}"
}

case "${1:-}" in
  "") serve ;;
  build) build ;;
  *) echo "usage: bash scripts/web.sh [build]" >&2; exit 2 ;;
esac
