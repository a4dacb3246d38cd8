"""Prints a team file's dump (JSON on standard input) as a readable roster."""
import json
import sys

team = json.load(sys.stdin)
print("{name} (coach {coach}, assistant {assistant}): {playerCount} players".format(**team))
print("  starters: QB {starterQuarterback}, K {starterKicker}, "
      "FG {starterFieldGoalKicker}, P {starterPunter}".format(**team))
for player in team["players"]:
    number = "00" if player["number"] < 0 else "%2d" % player["number"]
    print("  %s - %s" % (number, player["name"]))
