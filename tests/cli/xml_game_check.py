#!/usr/bin/env python3
"""The XML game file of `tallyfold-cli export-xml` read back with Python's XML
parser, as a statistics office's software would read it, and every figure in
it compared with the CLI's JSON reports of the same game.

Games: the sample game, the sample game replayed between teams with awkward
names (the data exports' fixture: commas, quotes, "=" and accents), and a
generated season.

Usage: xml_game_check.py TALLYFOLD-CLI SOURCE-DIR
"""

import json
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

import data_exports_check as fixture

CLI, SOURCE, run = fixture.CLI, fixture.SOURCE, fixture.run
FAILURES = []

# Game summary column -> (element under totals, or None for totals itself; attribute).
TEAM_FIGURES = {
    "Total Points": ("scoring", "points"),
    "First Downs": ("firstdowns", "no"),
    "First Downs Rush": ("firstdowns", "rush"),
    "First Downs Pass": ("firstdowns", "pass"),
    "First Downs Penalty": ("firstdowns", "penalty"),
    "3rd Downs Made": ("conversions", "thirdconv"),
    "3rd Downs Att": ("conversions", "thirdatt"),
    "3rd Downs Eff": ("conversions", "thirdpct"),
    "4th Downs Made": ("conversions", "fourthconv"),
    "4th Downs Att": ("conversions", "fourthatt"),
    "4th Downs Eff": ("conversions", "fourthpct"),
    "Total Yards": (None, "totoff_yards"),
    "Avg Per Play": (None, "totoff_avg"),
    "Total Yards Rushing": ("rush", "yds"),
    "Rushing Att": ("rush", "att"),
    "Rushing Avg": ("rush", "avg"),
    "Total Yards Passing": ("pass", "yds"),
    "Pass Att": ("pass", "att"),
    "Pass Comp": ("pass", "comp"),
    "Pass Int": ("pass", "int"),
    "Average Yards Per Pass": ("pass", "avg"),
    "Punts": ("punt", "no"),
    "Punts Avg": ("punt", "avg"),
    "Punt Returns": ("pr", "no"),
    "Punt Returns Yds": ("pr", "yds"),
    "Punt Returns Avg": ("pr", "avg"),
    "Punts Blocked": ("punt", "blkd"),
    "Kickoff Returns": ("kr", "no"),
    "Kickoff Returns Yds": ("kr", "yds"),
    "Kickoff Returns Avg": ("kr", "avg"),
    "Fumbles": ("fumbles", "no"),
    "Fumbles Lost": ("fumbles", "lost"),
    "Total Turnovers": ("misc", "turnovers"),
    "Penalties": ("penalties", "no"),
    "Penalties Yards": ("penalties", "yds"),
    "Sacks": ("defense", "sacks"),
    "Sacks Yards": ("defense", "sackyds"),
    "Touchdowns": ("scoring", "td"),
    "TDs Rush": ("rush", "td"),
    "TDs Pass": ("pass", "td"),
    "Field Goal Att": ("fg", "att"),
    "Field Goal Made": ("fg", "made"),
    "Time Of Possession": ("misc", "top"),
}

# Individual statistics column -> (element under player, attribute), by category.
PLAYER_LINES = {
    "Passer": {"Pass Attempts": ("pass", "att"), "Pass Completions": ("pass", "comp"),
               "Completion Percentage": ("pass", "pct"), "Passes Intercepted": ("pass", "int"),
               "Passing Yards": ("pass", "yds"), "Longest Pass": ("pass", "long"),
               "Passing Touchdowns": ("pass", "td"), "Avg Yards/Pass": ("pass", "avg")},
    "Rusher": {"Rush Attempts": ("rush", "att"), "Yards Gained": ("rush", "gain"),
               "Yards Lost": ("rush", "loss"), "Yards Net": ("rush", "yds"),
               "Longest Rush": ("rush", "long"), "Touchdowns": ("rush", "td"),
               "Avg Yards/Rush": ("rush", "avg")},
    "Receiver": {"Receptions": ("rcv", "no"), "Reception Yards": ("rcv", "yds"),
                 "Longest Reception": ("rcv", "long"), "Touchdown Receptions": ("rcv", "td"),
                 "Avg Yards/Reception": ("rcv", "avg")},
    "Punter": {"Total Punts": ("punt", "no"), "Punting Yards": ("punt", "yds"),
               "Longest Punt": ("punt", "long"), "Avg Yards/Punt": ("punt", "avg"),
               "Touchbacks": ("punt", "tb"), "Inside 20": ("punt", "inside20"),
               "Punts Blocked": ("punt", "blkd")},
    "Field Goal": {"FG Attempts": ("fg", "att"), "FGs Made": ("fg", "made"),
                   "Longest": ("fg", "long"), "FGs Blocked": ("fg", "blkd"),
                   "FG Percentage": ("fg", "pct"), "PAT Attempts": ("pat", "kickatt"),
                   "PATs Made": ("pat", "kickmade"), "PATs Blocked": ("pat", "kickblkd"),
                   "PATs Percentage": ("pat", "kickpct")},
    "Returns": {"Punt Returns": ("pr", "no"), "Punt Return Yds": ("pr", "yds"),
                "Longest Punt Ret": ("pr", "long"), "Avg Punt Ret": ("pr", "avg"),
                "Punt Ret for TDs": ("pr", "td"), "Kickoff Returns": ("kr", "no"),
                "Kickoff Ret Yards": ("kr", "yds"), "Longest Kickoff Ret": ("kr", "long"),
                "Avg Kickoff Ret": ("kr", "avg"), "Kickoff Ret for TDs": ("kr", "td")},
    "Defender": {"Tackles": ("defense", "tackua"), "Assists": ("defense", "tacka"),
                 "Sacks": ("defense", "sacks"), "Interceptions": ("defense", "int"),
                 "Int for TD": ("defense", "inttd"), "Fumble Recoveries": ("defense", "fr"),
                 "Blocked FGs": ("defense", "blkd")},
}
# Not written, as docs/xml-game-file.md says: per-game figures equal the counts
# in one game, and no play names who blocked a punt.
PLAYER_LEFT_OUT = {"Uniform Number", "Name", "Tackles/Game", "Sacks/Game", "Blocked Punts"}


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def same_figure(xml_text, json_value, what):
    """A count is equal; an average the JSON gives with fewer places agrees to them."""
    if xml_text is None:
        check(False, f"{what}: not in the XML")
    elif isinstance(json_value, str):
        check(xml_text == json_value, f"{what}: {xml_text!r} vs {json_value!r}")
    elif "." in xml_text:
        places = len(repr(float(json_value)).split(".")[1]) if isinstance(json_value, float) else 0
        check(abs(float(xml_text) - json_value) < 10 ** -places + 1e-9,
              f"{what}: {xml_text} vs {json_value}")
    else:
        check(int(xml_text) == json_value, f"{what}: {xml_text} vs {json_value}")


def report(kind, game, *options):
    return json.loads(run("report", kind, game, *options, "--json"))


def score_box(game):
    """Each team's score by quarter from the scoring summary's window text."""
    lines = run("report", "scoring", game).splitlines()[2:4]
    return [line.split()[-6:] for line in lines]


def check_team(element, game, name, box, final):
    what = f"{game} {name}"
    check(element.get("name") == name, f"{what}: team name {element.get('name')!r}")
    line = element.find("linescore")
    reached = [c for c in box[:5] if c != "-"]
    check([p.get("score") for p in line.findall("lineprd")] == reached, f"{what}: line score")
    check(line.get("line") == ",".join(reached) and line.get("prds") == str(len(reached)),
          f"{what}: line attribute")
    check(line.get("score") == box[5] == str(final), f"{what}: final score")

    summary = report("summary", game)
    row = next(r for r in summary["rows"] if r["Team"] == name)
    totals = element.find("totals")
    # The seconds column restates "Time Of Possession" for spreadsheets; the XML has the time.
    check(set(row) - {"Team", "Time Of Possession Seconds"} == set(TEAM_FIGURES),
          f"{what}: summary columns {set(row)}")
    minutes, seconds = row["Time Of Possession"].split(":")
    check(row["Time Of Possession Seconds"] == int(minutes) * 60 + int(seconds),
          f"{what}: possession seconds {row['Time Of Possession Seconds']}")
    for column, (child, attribute) in TEAM_FIGURES.items():
        node = totals if child is None else totals.find(child)
        same_figure(None if node is None else node.get(attribute), row[column], f"{what} {column}")

    players = {p.get("name"): p for p in element.findall("player")}
    tables = report("individual", game, "--team", name)["tables"]
    credited = set()
    for category, columns in PLAYER_LINES.items():
        for row in tables[category]:
            if row["Name"] == "TEAM TOTALS":
                continue
            player = players.get(row["Name"])
            check(player is not None, f"{what}: {row['Name']} has no player element")
            if player is None:
                continue
            number = row["Uniform Number"]
            check(player.get("uni") == ("00" if number == -1 else str(number)),
                  f"{what}: {row['Name']} uni {player.get('uni')} vs {number}")
            check(set(row) - PLAYER_LEFT_OUT == set(columns), f"{what}: {category} columns")
            for column, (child, attribute) in columns.items():
                node = player.find(child)
                credited.add((row["Name"], child))
                same_figure(None if node is None else node.get(attribute), row[column],
                            f"{what} {row['Name']} {column}")
    written = {(name_, child.tag) for name_, p in players.items() for child in p}
    check(written == credited, f"{what}: lines no report shows {written - credited}")


def check_game(game, xml_path):
    root = ET.parse(xml_path).getroot()
    check(root.tag == "fbgame", f"{game}: root {root.tag}")
    label = report("summary", game)["game"]
    venue = root.find("venue")
    check((venue.get("homename"), venue.get("visname")) == (label["home"], label["visitor"]),
          f"{game}: venue teams")
    year, month, day = (int(part) for part in label["date"].split("-"))
    check(venue.get("date") == f"{month}/{day}/{year}", f"{game}: date {venue.get('date')}")
    check(venue.get("location") == label["site"], f"{game}: site")

    teams = {t.get("vh"): t for t in root.findall("team")}
    check([t.get("vh") for t in root.findall("team")] == ["V", "H"], f"{game}: team order")
    home_box, visitor_box = score_box(game)
    check_team(teams["H"], game, label["home"], home_box, label["homeScore"])
    check_team(teams["V"], game, label["visitor"], visitor_box, label["visitorScore"])

    scores = root.find("scores").findall("score")
    rows = report("scoring", game)["rows"]
    check(len(scores) == len(rows), f"{game}: {len(scores)} scores vs {len(rows)}")
    for score, row in zip(scores, rows):
        check(score.get("team") == row["Team"] and score.get("text") == row["Play"],
              f"{game}: score {score.get('text')!r} vs {row['Play']!r}")
        for attribute, column in (("plays", "Plays"), ("drive", "Yards"), ("clock", "Clock")):
            got = score.get(attribute)
            check(got == (None if row[column] is None else str(row[column])),
                  f"{game}: score {attribute} {got} vs {row[column]}")
    last = scores[-1] if scores else None
    check(last is None or (last.get("hscore"), last.get("vscore")) ==
          (str(label["homeScore"]), str(label["visitorScore"])), f"{game}: running score")

    drives = root.find("drives").findall("drive")
    rows = report("drives", game)["rows"]
    check(len(drives) == len(rows), f"{game}: {len(drives)} drives vs {len(rows)}")
    for drive, row in zip(drives, rows):
        got = [drive.get(a) for a in ("team", "plays", "yards", "top", "result")]
        want = [row["Team"], str(row["Plays"]), str(row["Yards"]), row["Duration"], row["Result"]]
        check(got == want, f"{game}: drive {got} vs {want}")

    plays = [p.get("text") for q in root.find("plays").findall("qtr") for p in q.findall("play")]
    rows = report("playbyplay", game)["rows"]
    check(plays == [r["Description"] for r in rows], f"{game}: plays differ from the play by play")


def players(team_file):
    return json.loads(run("dump", str(team_file)))["players"]


def check_rosters(folder):
    """A roster exported from the program's own team, as a spreadsheet keeps it,
    imports as the same players; a file with a bad row writes nothing unless
    the rest is accepted."""
    for team in ("brenmoor-ravens", "kestrel-bay-otters"):
        out = folder / f"{team}.tem"
        run("import-roster", str(SOURCE / "examples" / f"{team}-roster.csv"), str(out))
        check(players(out) == players(SOURCE / "examples" / f"{team}.tem"),
              f"{team}: the roster CSV imports other players")
    bad = folder / "bad.csv"
    bad.write_text("No;Name;Pos\n1;Ada Quill;QB\nX;Bo Lark;RB\n", encoding="latin-1")
    target = folder / "partial.tem"
    run("import-roster", str(bad), str(target), status=1)
    check(not target.exists(), "a roster with an unreadable row was written")
    run("import-roster", str(bad), str(target), "--accept-partial")
    check([p["name"] for p in players(target)] == ["Ada Quill"], "the accepted rest")
    # Neither command writes over a game file.
    game = folder / "kept.gam"
    shutil.copy(SOURCE / "examples" / "sample-game.gam", game)
    before = game.read_bytes()
    run("import-roster", str(SOURCE / "examples" / "brenmoor-ravens-roster.csv"), str(game), status=1)
    run("export-xml", str(SOURCE / "examples" / "sample-game.gam"), "-o", str(game), status=1)
    check(game.read_bytes() == before, "a game file was replaced by a roster or an XML file")
    # The players of an XML game file's team come back with their numbers.
    xml = folder / "sample.xml"
    run("export-xml", str(SOURCE / "examples" / "sample-game.gam"), "-o", str(xml))
    run("import-roster", str(xml), str(folder / "otters.tem"), "--team", "visitor")
    listed = {(p.get("name"), p.get("uni")) for t in ET.parse(xml).getroot().findall("team")
              if t.get("vh") == "V" for p in t.findall("player")}
    got = {(p["name"], "00" if p["number"] == -1 else str(p["number"]))
           for p in players(folder / "otters.tem")}
    check(got == listed, "the XML team's players differ after the import")


def main():
    folder = Path(tempfile.mkdtemp())
    try:
        games = [str(SOURCE / "examples" / "sample-game.gam"), *fixture.make_fixture(folder)]
        run("generate", "--games", "6", "--teams", "4", "--seed", "33", "--out", str(folder / "season"))
        games += sorted(str(p) for p in (folder / "season").glob("*.gam"))
        for game in games:
            xml_path = folder / "game.xml"
            run("export-xml", game, "-o", str(xml_path))
            check_game(game, xml_path)
        check_rosters(folder)
        # The rules element states the options the game was counted under.
        indoor = ET.fromstring(run("export-xml", games[0], "-o", "-", "--indoor").encode())
        rules = indoor.find("venue/rules").attrib
        check((rules["field"], rules["kotbspot"], rules["tbspot"]) == ("50", "15", "15"),
              f"indoor rules {rules}")
        # The rule set's try spot and its count of sacks, as --rules gives them.
        for rule_set, patspot, sackrush in (("classic", "2", "N"), ("college", "3", "Y"),
                                            ("high-school", "3", "Y"), ("pro", "2", "N")):
            rules = ET.fromstring(run("export-xml", games[0], "-o", "-", "--rules", rule_set)
                                  .encode()).find("venue/rules").attrib
            check((rules["patspot"], rules["sackrush"]) == (patspot, sackrush),
                  f"{rule_set} rules {rules}")
        # The example in the repository is the sample game's file as the program writes it.
        exported = run("export-xml", games[0], "-o", "-")
        check(exported == (SOURCE / "examples" / "sample-game.xml").read_text(encoding="utf-8"),
              "examples/sample-game.xml is not what export-xml writes for the sample game")
    finally:
        shutil.rmtree(folder)
    for failure in FAILURES[:50]:
        print("FAILED:", failure)
    if not FAILURES:
        print(f"the XML of {len(games)} games agrees with the reports")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
