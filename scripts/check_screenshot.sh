#!/usr/bin/env bash
# Renders the main window as docs/main_window.png shows it and compares the two byte for
# byte: a change meant to keep the window as it is must leave this picture alone. Also
# the test ui.screenshot.
#   bash scripts/check_screenshot.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shot="$(mktemp --suffix=.png)"
trap 'rm -f "$shot"' EXIT
cd "$root"
# The picture shows the button under the virtual screen's pointer hovered, which only a
# screen with a pointer has: the X server's, also where the tests run offscreen. On a busy
# machine the server may tell the button too late, so a differing picture is taken again
# (at most three times) before the check fails.
for attempt in 1 2 3; do
  QT_QPA_PLATFORM=xcb xvfb-run -a "$build/tools/tobrin-screenshot" "$shot" data/examples/multiply.ram 12 2>/dev/null
  cmp -s "$shot" docs/main_window.png && break
done
if cmp -s "$shot" docs/main_window.png; then
  echo "the window looks exactly as docs/main_window.png"
else
  cp "$shot" "$build/main_window.new.png"
  echo "the window differs from docs/main_window.png; see $build/main_window.new.png" >&2
  exit 1
fi
