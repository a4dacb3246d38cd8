#!/bin/bash
# Cold start to a mapped main window, under Xvfb: the desktop program against
# a minimal Qt Widgets program, and against the same with a one-item menu bar
# (which needs the fonts the bare window never reads), on the same machine in
# one run. Each start is timed from launching the program until xwininfo sees
# its window viewable (polled, so a figure carries a few milliseconds of polling).
#
#   bench/startup/measure_startup.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build/release) must hold src/app/tallyfold,
# bench/minimal_window and bench/minimal_menu_window.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
runs="${2:-11}"
work="$(mktemp -d)"

# The server picks a free display and names it: a display number guessed on a
# shared machine may be another server's, with another program's window. It
# must not reset when a program closes, or the next one finds no display.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
  >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
display=":$(head -n1 "$work/display")"
xwininfo -display "$display" -root >/dev/null

# start_ms PROGRAM TITLE: milliseconds from launch to the window being viewable.
start_ms() {
  local program="$1" title="$2" start end pid
  start=$(date +%s%N)
  (cd "$work" && HOME="$work" DISPLAY="$display" QT_QPA_PLATFORM=xcb exec "$program") \
    >/dev/null 2>&1 &
  pid=$!
  until xwininfo -display "$display" -name "$title" 2>/dev/null | grep -q IsViewable; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$program ended before its window was shown" >&2
      return 1
    fi
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }

ours=() minimal=() menu=()
for _ in $(seq "$runs"); do  # in turn, so all see the same machine
  ours+=("$(start_ms "$build/src/app/tallyfold" "Football Tallyfold")")
  minimal+=("$(start_ms "$build/bench/minimal_window" "Minimal Qt Widgets window")")
  menu+=("$(start_ms "$build/bench/minimal_menu_window" \
    "Minimal Qt Widgets window with a menu bar")")
done
o=$(printf '%s\n' "${ours[@]}" | median)
m=$(printf '%s\n' "${minimal[@]}" | median)
b=$(printf '%s\n' "${menu[@]}" | median)
echo "start-up to a mapped main window under Xvfb, median of $runs runs"
echo "  tallyfold            $o ms   (runs: ${ours[*]})"
echo "  minimal Qt Widgets   $m ms   (runs: ${minimal[*]})"
echo "  the same, menu bar   $b ms   (runs: ${menu[*]})"
awk -v a="$o" -v m="$m" -v b="$b" \
  'BEGIN {printf "  ratio %.2f (to the window with a menu bar %.2f)\n", a / m, a / b}'
