#!/usr/bin/python3
"""The passer, rusher and receiver tables of one team, computed with pandas
from the CSV that `tallyfold-cli plays --csv` writes: what a data-minded user
would write instead of using the program. It follows the program's rules:
a sack is the passer's rush (not a pass attempt), longest gains start at 0,
players are keyed by name with the number of their first play, in the order
they first appear.

    peer_tables.py PLAYS.csv TEAM OUT.csv [RUNS]

Writes the three tables to OUT.csv and prints the seconds that reading the
CSV took and the median seconds of RUNS computations on the plays already in
memory."""
import statistics
import sys
import time

import pandas as pd

SLOT_NUMBERS = ["passer_number", "ball_carrier_number"]


def first_appearance(frame, name):
    """Rows grouped by the player's name, in the order the names first appear."""
    return frame.groupby(name, sort=False)


def tables(plays, team):
    own = plays[plays["offense"] == team]
    passes = own[(own["play_type"] == "Pass Attempt") & own["passer"].notna()]
    result = passes["pass_result"]
    complete = result == "Completion"
    touchdown = passes["score_type"] == "Touchdown"
    passer = pd.DataFrame({
        "name": passes["passer"],
        "number": passes["passer_number"],
        "attempts": result.isin(["Completion", "Incompletion", "Interception"]).astype(int),
        "completions": complete.astype(int),
        "interceptions": (result == "Interception").astype(int),
        "yards": passes["net_gain"].where(complete, 0),
        "touchdowns": (complete & touchdown).astype(int),
        "longest": passes["net_gain"].where(complete, 0).clip(lower=0),
    })
    passer = first_appearance(passer, "name").agg(
        number=("number", "first"), attempts=("attempts", "sum"),
        completions=("completions", "sum"), interceptions=("interceptions", "sum"),
        yards=("yards", "sum"), touchdowns=("touchdowns", "sum"), longest=("longest", "max"))

    rushes = own[(own["play_type"] == "Rush Attempt") & own["ball_carrier"].notna()]
    sacks = passes[passes["pass_result"] == "Sack"]
    carries = pd.concat([
        pd.DataFrame({"name": rushes["ball_carrier"], "number": rushes["ball_carrier_number"],
                      "gain": rushes["net_gain"], "rush": True,
                      "touchdown": rushes["score_type"] == "Touchdown"}),
        pd.DataFrame({"name": sacks["passer"], "number": sacks["passer_number"],
                      "gain": sacks["net_gain"], "rush": False, "touchdown": False}),
    ]).sort_index(kind="stable")
    carries["gained"] = carries["gain"].where(carries["gain"] >= 1, 0)
    carries["lost"] = (-carries["gain"]).where(carries["gain"] < 1, 0)
    carries["longest"] = carries["gain"].where(carries["rush"], 0).clip(lower=0)
    carries["touchdowns"] = carries["touchdown"].astype(int)
    rusher = first_appearance(carries, "name").agg(
        number=("number", "first"), attempts=("gain", "size"), yardsGained=("gained", "sum"),
        yardsLost=("lost", "sum"), longest=("longest", "max"), touchdowns=("touchdowns", "sum"))
    rusher.insert(4, "netYards", rusher["yardsGained"] - rusher["yardsLost"])

    caught = passes[complete & passes["ball_carrier"].notna()]
    receiver = pd.DataFrame({
        "name": caught["ball_carrier"], "number": caught["ball_carrier_number"],
        "yards": caught["net_gain"], "touchdowns": (caught["score_type"] == "Touchdown").astype(int),
        "longest": caught["net_gain"].clip(lower=0)})
    receiver = first_appearance(receiver, "name").agg(
        number=("number", "first"), receptions=("yards", "size"), yards=("yards", "sum"),
        touchdowns=("touchdowns", "sum"), longest=("longest", "max"))
    return {"passer": passer, "rusher": rusher, "receiver": receiver}


def main():
    path, team, out = sys.argv[1:4]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    started = time.perf_counter()
    plays = pd.read_csv(path, dtype={n: str for n in SLOT_NUMBERS}, keep_default_na=False,
                        na_values={"passer": [""], "ball_carrier": [""]})
    read = time.perf_counter() - started
    times = []
    for _ in range(runs):
        started = time.perf_counter()
        result = tables(plays, team)
        times.append(time.perf_counter() - started)
    with open(out, "w", newline="") as f:
        for category, table in result.items():
            for name, row in table.iterrows():
                figures = ",".join(str(int(v)) for v in row.drop("number"))
                f.write(f"{category},{name},{row['number']},{figures}\n")
    print(f"read_csv {read:.4f} s, tables median {statistics.median(times):.4f} s "
          f"over {len(plays)} plays")


if __name__ == "__main__":
    main()
