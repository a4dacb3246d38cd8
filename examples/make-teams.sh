#!/usr/bin/env bash
# Rebuilds the sample team files from their import texts:
#   examples/make-teams.sh path/to/tallyfold-cli
set -euo pipefail
cli="$1"
here="$(cd "$(dirname "$0")" && pwd)"

"$cli" import-team "$here/brenmoor-ravens.txt" "$here/brenmoor-ravens.tem"
"$cli" set-starters "$here/brenmoor-ravens.tem" --quarterback "Lucan Brannock" \
  --kicker "Yannick Lockhart" --field-goal-kicker "Oskar Jessop" --punter "Tobin Oakes"

"$cli" import-team "$here/kestrel-bay-otters.txt" "$here/kestrel-bay-otters.tem"
"$cli" set-starters "$here/kestrel-bay-otters.tem" --quarterback "Cale Dunmore" \
  --kicker "Oskar Fitch" --field-goal-kicker "Pax Langford" --punter "Soren Drummond"
