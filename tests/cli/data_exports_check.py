#!/usr/bin/env python3
"""The CSV and JSON of every `tallyfold-cli report` read back as a spreadsheet
or an analysis script would read them, and compared with the report's text.

Fixture: the sample teams with awkward names (a comma and quotes in one team's
name, a leading "=" and accents in the other's and in players' names), the
sample game replayed between them, and the first half of it as a second game.

Usage: data_exports_check.py TALLYFOLD-CLI SOURCE-DIR
"""

import csv
import io
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

CLI = sys.argv[1]
SOURCE = Path(sys.argv[2])

HOME = 'Ravens, "Big" Birds'
VISITOR = "=Öttërs +1"
RENAMED = {
    "Brenmoor Ravens": HOME,
    "Kestrel Bay Otters": VISITOR,
    "Lucan Brannock": '=Lucan "Ace" Brännock',
    "Cale Dunmore": "Çale Dünmore",
    "Marek Eastwick": "-Marek Eastwick",
}
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def run(*args, status=0):
    done = subprocess.run([CLI, *args], capture_output=True)
    if done.returncode != status:
        sys.exit(f"tallyfold-cli {' '.join(args)}: exit {done.returncode}, expected {status}\n"
                 + done.stderr.decode(errors="replace"))
    return done.stdout.decode()


def renamed(text):
    for old, new in RENAMED.items():
        text = text.replace(old, new)
    return text


def make_fixture(folder):
    for team in ("brenmoor-ravens", "kestrel-bay-otters"):
        src = SOURCE / "examples" / f"{team}.txt"
        (folder / f"{team}.txt").write_text(renamed(src.read_text()), encoding="utf-8")
        run("import-team", str(folder / f"{team}.txt"), str(folder / f"{team}.tem"))
    run("set-starters", str(folder / "brenmoor-ravens.tem"), "--quarterback", RENAMED["Lucan Brannock"],
        "--kicker", "Yannick Lockhart", "--field-goal-kicker", "Oskar Jessop", "--punter", "Tobin Oakes")
    run("set-starters", str(folder / "kestrel-bay-otters.tem"), "--quarterback", RENAMED["Cale Dunmore"],
        "--kicker", "Oskar Fitch", "--field-goal-kicker", "Pax Langford", "--punter", "Soren Drummond")
    log = (SOURCE / "examples" / "sample-game.log").read_text().splitlines(keepends=True)
    half = next(i for i, line in enumerate(log) if line.startswith("quarter up kicking=home"))
    games = []
    for name, lines in (("whole.log", log), ("half.log", log[:half])):
        (folder / name).write_text("".join(lines))
        games.append(str(folder / name.replace(".log", ".gam")))
        run("score", str(folder / name), "-o", games[-1])
    return games


def unguard(text):
    """The CSV's formula guard taken off again."""
    return text[1:] if text[:1] == "'" and text[1:2] in ("=", "+", "-", "@", "\t", "\r") else text


def csv_tables(text):
    """The tables of a CSV export: one header and its rows, or named blocks."""
    check("\r\n" in text and "\n" not in text.replace("\r\n", ""), "CSV records end in CRLF")
    records = list(csv.reader(io.StringIO(text, newline="")))
    blocks, block = [], []
    for record in records + [[]]:
        if record:
            block.append(record)
        elif block:
            blocks.append(block)
            block = []
    if len(blocks) == 1:
        return {None: blocks[0]}
    return {b[0][0]: b[1:] for b in blocks}


def read_with_pandas(path, rows):
    """pandas, where it is installed, reads the file as one table of `rows` rows."""
    try:
        import pandas
    except ImportError:
        return
    frame = pandas.read_csv(path)
    check(len(frame) == rows, f"pandas reads {len(frame)} rows of {path.name}, not {rows}")


def rows_of(table):
    header, *rows = table
    for row in rows:
        check(len(row) == len(header), f"one value per column: {row}")
    return header, [[unguard(v) for v in row] for row in rows]


def same_json(json_rows, header, rows):
    """Every JSON row carries the CSV row's values under the column names."""
    check(len(json_rows) == len(rows), f"JSON rows {len(json_rows)} vs CSV rows {len(rows)}")
    for obj, row in zip(json_rows, rows):
        check(list(obj) == header, f"JSON keys {list(obj)}")
        for key, value in zip(header, row):
            got = obj[key]
            if got is None:
                check(value == "", f"{key}: null vs {value!r}")
            elif isinstance(got, (int, float)):
                check(value != "" and float(value) == got, f"{key}: {got} vs {value!r}")
            else:
                check(got == value, f"{key}: {got!r} vs {value!r}")


def report(kind, games, *options):
    text = run("report", kind, *games, *options)
    data_csv = run("report", kind, *games, *options, "--csv")
    data_json = json.loads(run("report", kind, *games, *options, "--json"))
    return text, csv_tables(data_csv), data_json


def check_game(data_json, game, teams):
    g = data_json["game"]
    check((g["home"], g["visitor"]) == teams, f"game teams {g}")
    scoring = run("report", "scoring", game).splitlines()
    finals = [int(line.split()[-1]) for line in scoring[2:4]]
    check([g["homeScore"], g["visitorScore"]] == finals, f"final score {g} vs {finals}")
    check(re.fullmatch(r"\d{4}-\d\d-\d\d", g["date"]) is not None, f"date {g['date']}")


def figures(text):
    """The team figures of a game summary or team statistics text, a column a team."""
    lines = text.splitlines()[2:]
    width = max(len(line) - len(line.lstrip()) + len(line.split("  ")[0].strip()) for line in lines)
    left, right = [], []
    for line in lines:
        for column, cells in ((line[width:width + 26], left), (line[width + 26:], right)):
            cells.extend(part.strip() for part in column.strip().split("/"))
    return left, right


def check_figures(kind, games, *options):
    text, tables, data_json = report(kind, games, *options)
    header, rows = rows_of(tables[None])
    left, right = figures(text)
    # The window's figures, then the time of possession in seconds, for a sum.
    check(header[-1] == "Time Of Possession Seconds", f"{kind}: last column {header[-1]}")
    check(len(left) == len(header) - 2, f"{kind}: {len(left)} window figures")
    check(rows[0][1:-1] == left and rows[1][1:-1] == right, f"{kind} figures differ from the window")
    for row in rows:
        minutes, seconds = row[-2].split(":")
        check(int(row[-1]) == int(minutes) * 60 + int(seconds), f"{kind}: {row[-2]} is {row[-1]} s")
    same_json(data_json["rows"], header, rows)
    for asked in ("team", "period", "category", "sort"):
        check(asked in data_json, f"{kind}: the JSON records {asked}")
    return rows, data_json


def check_one_game(game, teams):
    rows, data_json = check_figures("summary", [game])
    check((rows[0][0], rows[1][0]) == teams, f"summary teams {rows[0][0]}, {rows[1][0]}")
    check_game(data_json, game, teams)
    check_figures("summary", [game], "--period", "2h")

    for kind in ("scoring", "drives"):
        text, tables, data_json = report(kind, [game])
        header, rows = rows_of(tables[None])
        same_json(data_json["rows"], header, rows)
        window = text.split("\n\n", 1)[1].splitlines()
        if kind == "scoring":
            rebuilt = [f"{t}: {p}" if plays == "" else f"{t}: {plays} Plays, {yards} Yards, at {clock} {p}"
                       for t, plays, yards, clock, p in rows]
        else:
            rebuilt = [f"{t}: {plays} Plays, {yards} Yards, Duration: {d}, Result: {r}"
                       for t, plays, yards, d, r in rows]
        check(rows and rebuilt == window, f"{kind} lines differ from the window")

    text, tables, data_json = report("playbyplay", [game])
    header, rows = rows_of(tables[None])
    check(rows and [r[1] for r in rows] == text.splitlines()[1:], "play by play lines differ")
    check([r[0] for r in rows] == [str(i + 1) for i in range(len(rows))], "plays numbered from 1")
    same_json(data_json["rows"], header, rows)


def individual_rows(text):
    """Number, name and figures of each row of an individual statistics window."""
    lines = text.encode().splitlines()
    underline = next(i for i, line in enumerate(lines) if line.startswith(b"___"))
    rows = []
    for line in lines[underline + 2:]:
        if line and not line.startswith(b"___"):
            rows.append([line[:2].decode().strip(), line[3:28].decode().strip(),
                         *line[28:].decode().split()])
    return rows


def check_many_games(games):
    # The team named in another case is found.
    text, _, _ = report("team", games, "--team", HOME.upper())
    check(text.startswith(HOME + " Versus Opponents"), "team name matched case-insensitively")
    rows, data_json = check_figures("team", games, "--team", VISITOR)
    check(len(data_json["games"]) == 2, "team statistics list both games")
    check(rows[1][0] == "Opponents of " + VISITOR, f"the opponents' row is named: {rows[1][0]}")

    for category in ("passer", "rusher", "receiver", "punter", "fieldgoal", "returns", "defender"):
        text, tables, data_json = report("individual", games, "--team", HOME, "--category", category)
        header, rows = rows_of(tables[None])
        check(rows and rows == individual_rows(text), f"{category} rows differ from the window")
        same_json(data_json["rows"], header, rows)
    names = [r[1] for r in rows_of(report("individual", games, "--team", HOME, "--category", "passer")[1][None])[1]]
    check(RENAMED["Lucan Brannock"] in names, f"the quarterback's name survives: {names}")

    # All seven categories: named blocks in CSV, named tables in JSON.
    _, tables, data_json = report("individual", games, "--team", VISITOR)
    check(list(tables) == list(data_json["tables"]), f"table names {list(tables)}")
    for name, table in tables.items():
        same_json(data_json["tables"][name], *rows_of(table))
    # Exported, they are one file a table, each one table as a spreadsheet reads it.
    export = Path(games[0]).parent / "season.csv"
    said = run("report", "individual", *games, "--team", VISITOR, "--export", str(export), "--csv")
    for name, table in tables.items():
        path = export.with_name("season-" + re.sub(r"[^a-z0-9]", "", name.lower()) + ".csv")
        check(path.name in said, f"the command names {path.name}: {said!r}")
        records = list(csv.reader(io.StringIO(path.read_text(encoding="utf-8"), newline="")))
        check(records == table, f"{path.name} holds the {name} table alone")
        read_with_pandas(path, len(table) - 1)


def table_text_rows(text):
    return [re.split(r"\s{2,}", line.strip()) for line in text.splitlines()[3:]]


def named_text_rows(text, name):
    """The rows of one named table of a report's text: below its name and headings."""
    lines = text.splitlines()
    start = lines.index(name, 1) + 2
    end = lines.index("", start) if "" in lines[start:] else len(lines)
    return [re.split(r"\s{2,}", line.strip()) for line in lines[start:end]]


def check_league(games):
    # The whole game counts; the one stopped at half time is listed apart.
    text, tables, data_json = report("standings", games)
    check(list(tables) == ["Standings", "Unfinished Games"], f"standings tables {list(tables)}")
    header, rows = rows_of(tables["Standings"])
    same_json(data_json["tables"]["Standings"], header, rows)
    check(rows and named_text_rows(text, "Standings") == rows, "standings text differs from the CSV")
    check({r[0] for r in rows} == {HOME, VISITOR}, f"standings teams {[r[0] for r in rows]}")
    check([r[1] for r in rows] == ["1", "1"], f"one finished game each: {rows}")
    header, rows = rows_of(tables["Unfinished Games"])
    same_json(data_json["tables"]["Unfinished Games"], header, rows)
    check(named_text_rows(text, "Unfinished Games") == rows, "unfinished text differs from the CSV")
    check([r[1:3] for r in rows] == [[HOME, VISITOR]], f"unfinished games {rows}")

    text, tables, data_json = report("leaders", games, "--category", "rusher", "--sort", "yards-net",
                                     "--top", "5")
    header, rows = rows_of(tables[None])
    same_json(data_json["rows"], header, rows)
    check(len(rows) == 5 and header[0] == "Team", f"leaders: {header[0]}, {len(rows)} rows")
    net = [int(r[header.index("Yards Net")]) for r in rows]
    check(net == sorted(net, reverse=True), f"leaders by net yards: {net}")
    check(table_text_rows(text) == rows, "leaders text differs from the CSV")

    # Spreadsheets get no formula from a name.
    raw = run("report", "leaders", *games, "--category", "passer", "--csv")
    check(not re.search(r'(^|,)"?[=+\-@]', raw, re.M), "no field starts a formula")


def main():
    folder = Path(tempfile.mkdtemp())
    try:
        games = make_fixture(folder)
        check_one_game(str(SOURCE / "examples" / "sample-game.gam"),
                       ("Brenmoor Ravens", "Kestrel Bay Otters"))
        for game in games:
            check_one_game(game, (HOME, VISITOR))
        check_many_games(games)
        check_league(games)
    finally:
        shutil.rmtree(folder)
    for failure in FAILURES:
        print("FAILED:", failure)
    if not FAILURES:
        print("the data exports agree with the windows")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
