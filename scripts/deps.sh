#!/usr/bin/env bash
# Installs the Debian 12 packages Tobrin needs to build, run and test, skipping the
# ones already there. Runs apt-get through sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  python3  # the tests read the grade reports back with Python's CSV, XML and JSON readers
  nlohmann-json3-dev
  # The translations compiled by the build, and the toolkit's own for its dialogs.
  qt6-l10n-tools qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  xvfb xauth
)
if [[ "${1:-}" == "--test" ]]; then
  # The fuzzers and the sanitizer build use clang and its runtime.
  packages+=(clang libclang-rt-14-dev)
  # The window read through an accessibility bus, as a screen reader reads it.
  packages+=(at-spi2-core python3-pyatspi dbus-x11)
  # The desktop entry and the file kinds checked as the desktop reads them.
  packages+=(desktop-file-utils shared-mime-info)
  # The web page's browser tests drive Debian's Chromium.
  packages+=(chromium)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
