#!/usr/bin/env bash
# Kills saves at random moments and checks what they leave: the game file must
# always be one of the two whole games written to it, never a mixture or a
# part, and the temporaries a kill leaves must not pile up: each save takes
# over the one the killed save before it left.
#   bench/save_kill_trials.sh path/to/tallyfold-cli [TRIALS] [PLAYS] [WINDOW_MS]
set -euo pipefail
cli="$(realpath "$1")"
trials="${2:-2000}"
plays="${3:-60000}"
window_ms="${4:-250}"  # kills land anywhere in the first WINDOW_MS of a run
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here"/examples/*.tem "$work"
cd "$work"

# Two logs of different length, so that their game files differ in size and bytes.
for variant in a b; do
  count=$plays
  [ "$variant" = b ] && count=$((plays / 2))
  {
    echo "game date=10/3/2026 time=13:30 field=Common season=2026"
    echo "home brenmoor-ravens.tem"
    echo "visitor kestrel-bay-otters.tem"
    echo "start kicking=visitor"
    echo "kick-off kicker=46 returner=6 kicked-to=H3 to=H27 tackler=68 clock=15:00"
    for ((i = 1; i < count; i++)); do
      if ((i % 2)); then echo "time-out visitor"; else echo "time-out home"; fi
    done
  } >"$variant.log"
  "$cli" score "$variant.log" -o "$variant.gam"
done
cp a.gam game.gam

mixed=0
most_left=0
for ((t = 1; t <= trials; t++)); do
  variant=$([ $((t % 2)) -eq 0 ] && echo a || echo b)
  "$cli" score "$variant.log" -o game.gam &
  pid=$!
  sleep "$(printf "0.%03d" $((RANDOM % window_ms)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! cmp -s game.gam a.gam && ! cmp -s game.gam b.gam; then
    mixed=$((mixed + 1))
  fi
  left=$(find . -maxdepth 1 -name '.tallyfold-*.tmp' | wc -l)
  ((left > most_left)) && most_left=$left
done
left=$(find . -maxdepth 1 -name '.tallyfold-*.tmp' | wc -l)
# The next save of the file takes over what a killed save left.
"$cli" score a.log -o game.gam
after=$(find . -maxdepth 1 -name '.tallyfold-*.tmp' | wc -l)
echo "trials: $trials, game file neither whole game: $mixed"
echo "temporaries left: at most $most_left at once, $left at the end, $after after the next save"
