#!/usr/bin/env bash
# The desktop entry as the desktop's own checker reads it: no error, no warning, no hint.
#   bash check_desktop_entry.sh tobrin.desktop
set -uo pipefail
command -v desktop-file-validate >/dev/null ||
  { echo "SKIPPED: desktop-file-validate is missing (scripts/deps.sh --test installs it)"; exit 77; }
out="$(desktop-file-validate "$1")" || { echo "$out"; exit 1; }
[[ -z "$out" ]] || { echo "$out"; exit 1; }
# The desktop hands the program the file that was opened, and names its kinds.
grep -qx 'Exec=tobrin %f' "$1" || { echo "Exec does not pass the file (%f)"; exit 1; }
grep -q '^MimeType=.*application/x-tobrin-micro-code;' "$1" ||
  { echo "MimeType does not name Tobrin's micro code"; exit 1; }
echo "the desktop entry is valid"
