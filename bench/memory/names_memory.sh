#!/usr/bin/env bash
# Peak memory of `report individual --jobs 1` over a big season against a small
# one, for the games named one by one, as a folder and through --files-from:
# what holding the game list once is worth. Three runs each; prints KiB and ratios.
# usage: bench/memory/names_memory.sh BUILD_DIR [BIG_GAMES] [SMALL_GAMES]
set -euo pipefail
build=${1:?usage: names_memory.sh BUILD_DIR [BIG_GAMES] [SMALL_GAMES]}
big=${2:-9999}
small=${3:-10}
cli="$build/src/cli/tallyfold-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for n in "$small" "$big"; do
    "$cli" generate --games "$n" --teams 16 --seed 1 --out "$work/s$n" >/dev/null
    ls "$work/s$n"/*.gam >"$work/s$n.list"
done
team=$("$cli" report --list-teams "$work/s$small" | head -n 1)

# peak KiB of one run; the report itself goes to /dev/null
peak() {
    /usr/bin/time -f %M -o "$work/peak" "$cli" report individual --jobs 1 --team "$team" "$@" >/dev/null
    cat "$work/peak"
}

# "lowest highest" of three runs of one way of naming the games of season $1
three() {
    local n=$1 how=$2 runs=()
    for _ in 1 2 3; do
        case $how in
            names) mapfile -t games <"$work/s$n.list"; runs+=("$(peak "${games[@]}")") ;;
            folder) runs+=("$(peak "$work/s$n")") ;;
            list) runs+=("$(peak --files-from "$work/s$n.list")") ;;
        esac
    done
    printf '%s\n' "${runs[@]}" | sort -n | sed -n '1p;$p' | paste -sd' '
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for how in names folder list; do
    read -r lo_small hi_small <<<"$(three "$small" "$how")"
    read -r lo_big hi_big <<<"$(three "$big" "$how")"
    ratio=$(awk -v b="$hi_big" -v s="$lo_small" 'BEGIN { printf "%.3f", b / s }')
    echo "$how: $big games $lo_big to $hi_big KiB, $small games $lo_small to $hi_small KiB, ratio at worst $ratio"
done
