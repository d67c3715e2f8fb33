#!/usr/bin/env bash
# Installs what is missing, builds Tobrin with its tests and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOBRIN_BUILD_DIR:-$root/build}"
bash "$root/scripts/deps.sh" --test
bash "$root/scripts/build.sh" -DTOBRIN_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j2
