#!/usr/bin/env bash
# Rebuilds the sample team files from their import texts:
#   examples/make-teams.sh path/to/tallyfold-cli
set -euo pipefail
cli="$(realpath "$1")"
# Run beside the files so that each team stores its bare file name, as a team
# saved from the program beside its games does, not this machine's folders.
cd "$(dirname "$0")"

"$cli" import-team "brenmoor-ravens.txt" "brenmoor-ravens.tem"
"$cli" set-starters "brenmoor-ravens.tem" --quarterback "Lucan Brannock" \
  --kicker "Yannick Lockhart" --field-goal-kicker "Oskar Jessop" --punter "Tobin Oakes"

"$cli" import-team "kestrel-bay-otters.txt" "kestrel-bay-otters.tem"
"$cli" set-starters "kestrel-bay-otters.tem" --quarterback "Cale Dunmore" \
  --kicker "Oskar Fitch" --field-goal-kicker "Pax Langford" --punter "Soren Drummond"
