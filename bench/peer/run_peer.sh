#!/bin/bash
# The nearest peer a data-minded user would pick, measured beside us on the
# same generated season in one run: pandas reading the plays CSV and grouping
# by player, against tallyfold-cli's own report and in-process pass. Checks
# that both give the same passer, rusher and receiver rows, then prints the
# times and their ratios.
#
#   bench/peer/run_peer.sh [BUILD_DIR] [GAMES] [SEED] [TEAM]
#
# BUILD_DIR (default build-bench) must hold tallyfold-cli and peer_our_tables.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib.sh"
ensure_bench_packages

build="${1:-$ROOT/build-bench}"
games="${2:-1000}"
seed="${3:-1}"
team="${4:-Brenmoor Ravens}"
cli="$build/src/cli/tallyfold-cli"
ours="$build/bench/peer_our_tables"
python=/usr/bin/python3  # Debian's, with python3-pandas
runs=5

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$cli" generate --games "$games" --teams 16 --seed "$seed" --out "$work/season" >/dev/null
files=("$work"/season/game-*.gam)
"$cli" plays --csv "${files[@]}" >"$work/plays.csv"

# Median wall-clock milliseconds of $runs runs of a command, its output dropped.
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p" |
    awk '{printf "%.1f", $1 / 1000}'
}

ours_process=$(median_ms "$cli" report individual --team "$team" --category all "${files[@]}")
peer_process=$(median_ms "$python" "$here/peer_tables.py" "$work/plays.csv" "$team" "$work/peer.csv" 1)

ours_line=$("$ours" "$team" "$work/ours.csv" "$runs" "${files[@]}")
peer_line=$("$python" "$here/peer_tables.py" "$work/plays.csv" "$team" "$work/peer.csv" "$runs")
ours_pass=$(awk '{print $3 * 1000}' <<<"$ours_line")
peer_groupby=$(sed -E 's/.*tables median ([0-9.]+) s.*/\1/' <<<"$peer_line" | awk '{print $1 * 1000}')

if ! diff -u "$work/ours.csv" "$work/peer.csv" >"$work/rows.diff"; then
  echo "the peer's rows differ from ours:" >&2
  head -40 "$work/rows.diff" >&2
  exit 1
fi

rows=$(wc -l <"$work/ours.csv")
plays=$(( $(wc -l <"$work/plays.csv") - 1 ))
echo "peer: $games games of seed $seed, $plays plays ($(du -m "$work/plays.csv" | cut -f1) MB of CSV), team $team"
echo "  rows agree: $rows passer, rusher and receiver rows"
echo "  our whole report individual process  ${ours_process} ms (median of $runs)"
echo "  pandas end to end                    ${peer_process} ms (median of $runs)"
awk -v a="$peer_process" -v b="$ours_process" 'BEGIN {printf "  ratio %.1f (pandas / ours)\n", a / b}'
echo "  our in-process pass (Stat::Compute)  ${ours_pass} ms (median of $runs)"
echo "  pandas tables on plays in memory     ${peer_groupby} ms (median of $runs)"
awk -v a="$peer_groupby" -v b="$ours_pass" 'BEGIN {printf "  ratio %.2f (pandas / ours)\n", a / b}'
echo "  ($peer_line)"
