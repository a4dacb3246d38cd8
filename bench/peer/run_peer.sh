#!/bin/bash
# The peers a data-minded user would pick, measured beside us on the same
# generated season in one run: pandas, DuckDB and Polars reading the plays CSV
# and grouping by player, against tallyfold-cli's own report and our
# in-process pass. Checks that every peer gives our passer, rusher and
# receiver rows, then prints one table of times and ratios.
#
#   bench/peer/run_peer.sh [BUILD_DIR] [GAMES] [SEED] [TEAM] [JOBS]
#
# BUILD_DIR (default build-bench) must hold tallyfold-cli and peer_our_tables.
# JOBS (default: the cores, at most 8, as --jobs takes them) is the threads of
# the many-thread columns. pandas comes from Debian (scripts/lib.sh); DuckDB
# and Polars are installed with npm into BUILD_DIR/peer-node at the versions
# node/package-lock.json pins, and each is left out, with a message, when it
# cannot be installed or run. Nothing else (not the build, not the tests)
# needs any of them.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib.sh"
ensure_bench_packages

build="$(cd "${1:-$ROOT/build-bench}" && pwd)"
games="${2:-1000}"
seed="${3:-1}"
team="${4:-Brenmoor Ravens}"
cores="$(nproc)"
jobs="${5:-$(( cores < 8 ? cores : 8 ))}"
cli="$build/src/cli/tallyfold-cli"
ours="$build/bench/peer_our_tables"
python=/usr/bin/python3  # Debian's, with python3-pandas
runs=5

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The node peers' own folder, installed once from the pinned lock file.
node_dir="$build/peer-node"
node_peers=()
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "run_peer: node and npm are not installed: DuckDB and Polars are left out" >&2
else
  mkdir -p "$node_dir"
  # "npm ci" refuses a lock without the other platforms' optional binaries,
  # so install from the lock and keep a copy of it to know when to again.
  if ! cmp -s "$here/node/package-lock.json" "$node_dir/installed.lock" ||
     [ ! -d "$node_dir/node_modules" ]; then
    rm -rf "$node_dir/node_modules" "$node_dir/installed.lock"
    cp "$here/node/package.json" "$here/node/package-lock.json" "$node_dir/"
    if (cd "$node_dir" && npm install --no-audit --no-fund --loglevel=error >"$work/npm.log" 2>&1)
    then
      cp "$here/node/package-lock.json" "$node_dir/installed.lock"
    else
      echo "run_peer: npm could not install the node peers: DuckDB and Polars are left out" >&2
      tail -5 "$work/npm.log" >&2
      rm -rf "$node_dir/node_modules"
    fi
  fi
  for peer in duckdb polars; do
    [ -d "$node_dir/node_modules" ] && node_peers+=("$peer")
  done
fi

"$cli" generate --games "$games" --teams 16 --seed "$seed" --out "$work/season" >/dev/null
files=("$work"/season/game-*.gam)
"$cli" plays --csv "${files[@]}" >"$work/plays.csv"

# Median wall-clock milliseconds of $runs runs of a command, its output dropped.
# The clock is the shell's own: a `date` before and after would add two
# process starts, a few milliseconds, to each time.
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null
    end=${EPOCHREALTIME/[.,]/}
    times+=($(( end - start )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p" |
    awk '{printf "%.1f", $1 / 1000}'
}

# One run of a peer: PEER CSV OUT RUNS THREADS.
run_peer() {  # PEER CSV OUT RUNS THREADS
  local peer="$1"; shift
  case "$peer" in
    pandas) "$python" "$here/peer_tables.py" "$1" "$team" "$2" "$3" ;;
    *) NODE_PATH="$node_dir/node_modules" node "$here/node/${peer}_tables.js" "$1" "$team" "$2" \
         "$3" "$4" ;;
  esac
}

# Our rows, first: every peer is compared with them.
ours_line=$("$ours" "$team" "$work/ours.csv" "$runs" "$jobs" "${files[@]}")
if ! diff -u "$work/ours.csv" "$work/ours.csv.memory" >"$work/rows.diff"; then
  echo "our pass over decoded games gives other rows than over the files:" >&2
  head -40 "$work/rows.diff" >&2
  exit 1
fi
read -r ours_one ours_many ours_memory < <(
  sed -E 's/^files ([0-9.]+) s one job, ([0-9.]+) s [0-9]+ jobs; decoded in memory ([0-9.]+) s.*/\1 \2 \3/' \
    <<<"$ours_line" | awk '{print $1 * 1000, $2 * 1000, $3 * 1000}')
ours_process=$(median_ms "$cli" report individual --team "$team" --category all --jobs "$jobs" \
  "${files[@]}")

# The query alone, on the table already loaded: median ms of one peer's run.
query_ms() {  # PEER THREADS
  local line
  line=$(run_peer "$1" "$work/plays.csv" "$work/$1-$2.csv" "$runs" "$2")
  if ! diff -u "$work/ours.csv" "$work/$1-$2.csv" >"$work/rows.diff"; then
    echo "$1 ($2 threads) gives other rows than ours:" >&2
    head -40 "$work/rows.diff" >&2
    exit 1
  fi
  sed -E 's/.*tables median ([0-9.]+) s.*/\1/' <<<"$line" | awk '{printf "%.1f", $1 * 1000}'
}

rows=$(wc -l <"$work/ours.csv")
plays=$(( $(wc -l <"$work/plays.csv") - 1 ))
echo "peers: $games games of seed $seed, $plays plays ($(du -m "$work/plays.csv" | cut -f1) MB of CSV), team $team"
echo "  rows agree: $rows passer, rusher and receiver rows, ours and every peer below"
echo "  load average $(cut -d' ' -f1-3 /proc/loadavg) on $cores cores; medians of $runs; ms"
printf '  %-34s %12s %14s %14s\n' "" "end to end" "query, 1 thr" "query, $jobs thr"
printf '  %-34s %12s %14s %14s\n' "ours: report individual / pass" "$ours_process" \
  "$ours_memory" "-"
printf '  %-34s %12s %14s %14s\n' "ours: pass reading the files" "-" "$ours_one" "$ours_many"
ratios=()
for peer in pandas "${node_peers[@]}"; do
  # End to end: read the CSV, one query, write the rows, at the peer's own threads.
  end_to_end=$(median_ms run_peer "$peer" "$work/plays.csv" "$work/$peer-e2e.csv" 1 "$cores")
  one=$(query_ms "$peer" 1)
  many="-"
  [ "$peer" != pandas ] && many=$(query_ms "$peer" "$jobs")  # pandas has one thread
  printf '  %-34s %12s %14s %14s\n' "$peer" "$end_to_end" "$one" "$many"
  ratios+=("$(awk -v p="$peer" -v e="$end_to_end" -v o="$ours_process" -v q="$one" -v m="$ours_memory" \
    -v qm="$many" -v om="$ours_many" 'BEGIN {
      line = sprintf("%s: end to end %.1f x ours; query %.1f x our pass over decoded games", p, e / o, q / m)
      if (qm != "-") line = line sprintf(", %.1f x our %s-job pass over the files", qm / om, '"$jobs"')
      print line }')")
done
echo "  ratios (the peer's time over ours; above 1, we are faster):"
printf '    %s\n' "${ratios[@]}"
