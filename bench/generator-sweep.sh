#!/usr/bin/env bash
# Generates a season for each of many seeds and checks that every generated
# game replays (the generator and the entry rules agree): not a unit test, a
# sweep too long for one. A failing seed keeps its folder, with the failing
# log and the team files it replays against.
#
#   bench/generator-sweep.sh [CLI] [SEEDS] [GAMES] [JOBS]
#   defaults: build/release/src/cli/tallyfold-cli, 20 seeds, 1000 games a seed,
#   as many seeds at once as the machine has cores
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CLI="${1:-$ROOT/build/release/src/cli/tallyfold-cli}"
SEEDS="${2:-20}"
GAMES="${3:-1000}"
JOBS="${4:-$(nproc 2>/dev/null || echo 2)}"

if [ ! -x "$CLI" ]; then
  echo "generator-sweep: no program at $CLI (build first)" >&2
  exit 2
fi
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tallyfold-sweep-XXXXXX")"

# One seed: its season in its own folder, removed when it replayed whole.
sweep_seed() {
  local seed="$1" folder="$WORK/seed-$1"
  if "$CLI" generate --games "$GAMES" --teams 16 --seed "$seed" --out "$folder" \
      >"$folder.out" 2>&1; then
    rm -rf "$folder" "$folder.out"
    echo "seed $seed: $GAMES games replayed"
  else
    echo "seed $seed: FAILED: $(tail -n 1 "$folder.out")"
  fi
}
export -f sweep_seed
export CLI GAMES WORK

seq 1 "$SEEDS" | xargs -P "$JOBS" -I{} bash -c 'sweep_seed {}' | sort -n -k2 | tee "$WORK/summary.txt"
failed="$(grep -c FAILED "$WORK/summary.txt")"
echo "generator-sweep: $SEEDS seeds x $GAMES games, $failed failed"
if [ "$failed" -eq 0 ]; then
  rm -rf "$WORK"
  exit 0
fi
echo "generator-sweep: the failing seeds are kept in $WORK"
exit 1
