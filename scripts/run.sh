#!/usr/bin/env bash
# Installs what is missing, builds Tobrin and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" -DTOBRIN_BUILD_TESTS=OFF -DTOBRIN_BUILD_BENCH=OFF
exec "${TOBRIN_BUILD_DIR:-$root/build}/app/tobrin" "$@"
