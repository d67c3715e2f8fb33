#!/usr/bin/env bash
# Starts the real window on a virtual screen with an accessibility bus of its own and lets
# check_tree.py read it as a screen reader does.
#   bash run_atspi_check.sh TOBRIN_EXECUTABLE
# Exits 77 (skipped) only when no accessibility bus can be started here; everything it
# starts ends with it, and the whole run is bounded in time.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

skip() { echo "SKIPPED: $*" >&2; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# Inside the private session bus: the accessibility bus, the program, the check.
if [[ "${1:-}" == "--inside" ]]; then
  program="$2"
  pids=()
  cleanup() { [[ ${#pids[@]} -gt 0 ]] && kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; }
  trap cleanup EXIT
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  pids+=($!)
  # Asked without starting it: the session bus would otherwise start a second one.
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" &&
      break
    sleep 0.1
  done
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || exit 77
  # English whatever the desktop speaks: the names checked are the English ones.
  LC_ALL=C.UTF-8 LANGUAGE= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
  pids+=($!)
  timeout -k 2 30 "$python" "$here/check_tree.py" "${pids[1]}"
  exit $?
fi

program="${1:?usage: run_atspi_check.sh TOBRIN_EXECUTABLE}"
[[ -x "$program" ]] || fail "no program at $program"
# The distribution's Python, which the accessibility bindings are installed for.
python=/usr/bin/python3
[[ -x "$python" ]] || python="$(command -v python3)" || fail "python3 is not installed"
export python
for tool in dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || skip "cannot start an accessibility bus: $tool is missing (scripts/deps.sh --test installs it)"
done
command -v Xvfb >/dev/null || fail "Xvfb is missing (scripts/deps.sh installs it)"
"$python" -c "import pyatspi" 2>/dev/null || fail "$python cannot import pyatspi (scripts/deps.sh --test installs python3-pyatspi)"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A virtual screen on a free display, named back through a file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# Nothing of the user's is read or written: home, settings and runtime files are fresh.
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"

timeout -k 3 35 dbus-run-session -- bash "${BASH_SOURCE[0]}" --inside "$program"
status=$?
case $status in
  0) exit 0 ;;
  77) skip "the accessibility bus did not start" ;;
  124|137) fail "the check did not end within 35 seconds" ;;
  *) exit "$status" ;;
esac
