#!/bin/bash
# Every speed and memory target's benchmark, one after another in one run,
# each headed by the machine's load as it starts: the figures of the table in
# docs/performance.md. Nothing here asserts a time; each benchmark prints its
# own figures and ratio.
#
#   bench/every_target.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build/release) is a build with the app and the benchmarks;
# RUNS (default 9) the runs of the ratio benchmarks that take a count, and of
# each command whose peak memory is taken.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
runs="${2:-9}"
cli="$build/src/cli/tallyfold-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# heading WHAT COMMAND: what follows, the load as it starts, and its command.
heading() {
  printf '\n## %s\nload %s at %s UTC\n$ %s\n' "$1" "$(cut -d' ' -f1 /proc/loadavg)" \
    "$(date -u +%H:%M:%S)" "$2"
}

heading "the generator, 9,999 games against 1000 (seconds; three runs each, in turn)" \
  "tallyfold-cli generate --games N --teams 16 --seed 1 --out DIR"
"$cli" generate --games 10 --teams 16 --seed 1 --out "$work/s10" >/dev/null
# A run's time wanders with the file system's state (much of it is the
# kernel writing the files), so each size is generated three times in turn.
declare -A wall cpu
for run in 1 2 3; do
  for games in 1000 9999; do
    rm -rf "$work/s$games"
    /usr/bin/time -f "%e %U %S" -o "$work/time" \
      "$cli" generate --games "$games" --teams 16 --seed 1 --out "$work/s$games" >/dev/null
    read -r w u y <"$work/time"
    echo "  run $run, $games games: $w s wall, $u s user, $y s system"
    wall[$games]+="$w " cpu[$games]+="$(awk -v u="$u" -v y="$y" 'BEGIN { print u + y }') "
  done
done
rm -rf "$work/s1000"
middle_of() { printf '%s\n' $1 | sort -g | sed -n 2p; }
awk -v a="$(middle_of "${wall[9999]}")" -v b="$(middle_of "${wall[1000]}")" \
  -v c="$(middle_of "${cpu[9999]}")" -v d="$(middle_of "${cpu[1000]}")" \
  'BEGIN { printf "  medians: %.2f against %.2f s wall (%.1f x); %.2f against %.2f s of processor time (%.1f x)\n", a, b, a / b, c, d, c / d }'

# peak_kib COMMAND ARGS...: the peak resident memory of a tallyfold-cli command, in KiB.
peak_kib() {
  /usr/bin/time -f %M -o "$work/peak" "$cli" "$@" >/dev/null
  cat "$work/peak"
}
individual=(report individual --jobs 1 --team "Brenmoor Ravens")
heading "peak memory of report individual --jobs 1, 9,999 games against 10 (KiB, $runs runs)" \
  "/usr/bin/time -f %M tallyfold-cli report individual --jobs 1 --team 'Brenmoor Ravens' ..."
for size in 10 9999; do
  find "$work/s$size" -name '*.gam' | sort >"$work/list$size"
done
# median FIGURES...: the middle one (the upper of the two middle ones).
median() { printf '%s\n' "$@" | sort -n | sed -n "$(($# / 2 + 1))p"; }
declare -A middle
for size in 10 9999; do
  names=() folder=() list=() standings=() bare=()
  for _ in $(seq "$runs"); do
    names+=("$(peak_kib "${individual[@]}" "$work/s$size"/*.gam)")
    folder+=("$(peak_kib "${individual[@]}" "$work/s$size")")
    list+=("$(peak_kib "${individual[@]}" --files-from "$work/list$size")")
    standings+=("$(peak_kib report standings --jobs 1 "$work/s$size"/*.gam)")
    # A program that does nothing, given the same names.
    /usr/bin/time -f %M -o "$work/peak" /bin/true "$work/s$size"/*.gam
    bare+=("$(cat "$work/peak")")
  done
  echo "  $size games: names one by one ${names[*]}; a folder ${folder[*]};" \
    "--files-from ${list[*]}; report standings, names one by one ${standings[*]};" \
    "/bin/true given the names ${bare[*]}"
  for kind in names folder list standings bare; do
    declare -n figures=$kind
    middle[$kind$size]=$(median "${figures[@]}")
  done
done
ratio() { awk -v a="${middle[${1}9999]}" -v b="${middle[${1}10]}" 'BEGIN { printf "%.3f", a / b }'; }
echo "  ratio of the medians: names one by one $(ratio names); a folder $(ratio folder);" \
  "--files-from $(ratio list); report standings $(ratio standings)"
# The floor: the system's copy of the command line, which no program given the names avoids.
echo "  9,999 names one by one take $((middle[names9999] - middle[names10])) KiB more than 10;" \
  "/bin/true given the same names $((middle[bare9999] - middle[bare10])) KiB more"

heading "the individual statistics over 9,999 games with 4 jobs, against a plain read" \
  "jobs_bench 4 $runs DIR"
"$build/bench/jobs_bench" 4 "$runs" "$work/s9999"

heading "replaying a long log and saving its game, against reading it and the same save" \
  "replay_bench $runs"
"$build/bench/replay_bench" "$runs"

heading "a synced save into a folder of 10,000 files, against an empty folder" "save_bench 21"
"$build/bench/save_bench" 21

heading "desktop start to the mapped main window, against a minimal Qt Widgets program" \
  "bench/startup/measure_startup.sh BUILD_DIR 21"
"$root/bench/startup/measure_startup.sh" "$build" 21

heading "the scoring form after a play of the 250-play game: refresh and one paint" \
  "QT_QPA_PLATFORM=offscreen scoring_form_bench"
QT_QPA_PLATFORM=offscreen "$build/bench/scoring_form_bench" 2>&1 | grep -E 'median|Benchmark'

heading "what the form pays for the live page after a change" "live_page_file_bench"
"$build/bench/live_page_file_bench" 2>&1 | grep -E 'median|Benchmark'

heading "the peers over 1000 games" "bench/peer/run_peer.sh BUILD_DIR 1000 1"
"$root/bench/peer/run_peer.sh" "$build" 1000 1
