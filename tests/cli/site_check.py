#!/usr/bin/env python3
"""The season site of `tallyfold-cli site` read back as a browser would read it
from a disk: every page parses with its elements closed in the order they were
opened (HTML's optional end tags aside) and holds no script, every chart parses
as XML, every link and picture leads to a file inside the site, and team names
made to break a page or to climb out of the folder stay escaped and inside.

Season: the sample game, a generated season, and two games between teams named
"<script>x</script>", "../x" and 'a/b\\c "Q" & 'R'' on a field called
"../../etc <b>", one of them finished and one stopped after its kick off.

Usage: site_check.py TALLYFOLD-CLI SOURCE-DIR
"""

import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from html.parser import HTMLParser
from pathlib import Path

CLI, SOURCE = str(Path(sys.argv[1]).resolve()), Path(sys.argv[2])
FAILURES = []

HOSTILE = ["<script>x</script>", "../x", "a/b\\c \"Q\" & 'R'"]
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}
# End tags HTML lets a page leave out: the parent's end, or the next sibling, closes them.
OPTIONAL_END = {"p", "li", "tr", "td", "th", "thead", "tbody", "caption", "option", "dt", "dd"}
# A start tag that closes these when they are open.
CLOSES = {"tr": {"tr", "td", "th"}, "td": {"td", "th"}, "th": {"td", "th"}, "li": {"li"},
          "p": {"p"}}


def check(ok, what):
    if not ok:
        FAILURES.append(what)


def run(*args, cwd=None):
    done = subprocess.run([CLI, *args], cwd=cwd, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"tallyfold-cli {' '.join(args)} failed: {done.stderr}")
    return done.stdout


class Page(HTMLParser):
    """The page's elements on a stack, its links, and what is wrong with it."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open, self.links, self.problems, self.doctype = [], [], [], False

    def handle_decl(self, decl):
        self.doctype = self.doctype or decl.lower() == "doctype html"

    def handle_starttag(self, tag, attrs):
        if tag == "script":
            self.problems.append("a script element")
        self.links += [value for name, value in attrs if name in ("href", "src")]
        while self.open and self.open[-1] in CLOSES.get(tag, ()):
            self.open.pop()
        if tag not in VOID:
            self.open.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.links += [value for name, value in attrs if name in ("href", "src")]

    def handle_endtag(self, tag):
        if tag not in self.open:
            self.problems.append(f"</{tag}> closes nothing open ({self.open[-3:]})")
            return
        while self.open[-1] != tag:
            left = self.open.pop()
            if left not in OPTIONAL_END:
                self.problems.append(f"<{left}> still open at </{tag}>")
        self.open.pop()

    def finish(self):
        self.close()
        unclosed = [tag for tag in self.open if tag not in OPTIONAL_END]
        if unclosed:
            self.problems.append(f"never closed: {unclosed}")
        if not self.doctype:
            self.problems.append("no <!DOCTYPE html>")


def team_text(name, folder):
    (folder / "t.txt").write_text(f"{name}\nCoach\nAsst\nKick Er,K,1\nRet Urner,RB,2\n")


def hostile_season(folder):
    for i, name in enumerate(HOSTILE):
        team_text(name, folder)
        run("import-team", str(folder / "t.txt"), str(folder / f"t{i}.tem"))
    kick = "kick-off kicker=1 returner=2 kicked-to={}5 to={}20 clock=15:00\n"
    (folder / "g1.log").write_text(
        'game date=1/2/2026 field="../../etc <b>"\nhome t0.tem\nvisitor t1.tem\n'
        "start kicking=home\n" + kick.format("V", "V") + "quarter up\nquarter up kicking=visitor\n"
        + kick.format("H", "H") + "quarter up\nquarter up\n")
    (folder / "g2.log").write_text("game date=1/9/2026\nhome t2.tem\nvisitor t0.tem\n"
                                   "start kicking=home\n" + kick.format("V", "V"))
    for log in ("g1", "g2"):
        run("score", str(folder / f"{log}.log"), "-o", str(folder / f"{log}.gam"), cwd=folder)
    return [str(folder / "g1.gam"), str(folder / "g2.gam")]


def files_under(folder):
    return {p for p in folder.rglob("*")}


def check_site(site):
    root = site.resolve()
    pages = sorted(site.rglob("*.html"))
    check(len(pages) > 3, f"only {len(pages)} pages")
    for page in pages:
        text = page.read_text(encoding="utf-8")
        parsed = Page()
        parsed.feed(text)
        parsed.finish()
        for problem in parsed.problems:
            FAILURES.append(f"{page.relative_to(site)}: {problem}")
        for link in parsed.links:
            check(":" not in link and not link.startswith("/"),
                  f"{page.relative_to(site)}: {link} is not relative")
            target = (page.parent / link).resolve()
            check(target.is_relative_to(root) and target.is_file(),
                  f"{page.relative_to(site)}: {link} leads to no file of the site")
    charts = sorted(site.rglob("*.svg"))
    check(charts, "no chart")
    for chart in charts:
        try:
            check(ET.parse(chart).getroot().tag == "{http://www.w3.org/2000/svg}svg",
                  f"{chart.name} is no SVG picture")
        except ET.ParseError as e:
            FAILURES.append(f"{chart.relative_to(site)}: {e}")
    for path in site.rglob("*"):
        check(path.resolve().is_relative_to(root), f"{path} lies outside the site")


def main():
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        season = tmp / "season"
        season.mkdir()
        games = hostile_season(season)
        generated = tmp / "generated"
        run("generate", "--games", "6", "--teams", "3", "--seed", "5", "--out", str(generated))
        before = files_under(tmp)
        site = tmp / "out" / "site"
        run("site", *games, str(SOURCE / "examples" / "sample-game.gam"), str(generated),
            "-o", str(site))
        check({p for p in files_under(tmp) - before if not p.is_relative_to(site)}
              == {tmp / "out"}, "a file written outside the site folder")
        check_site(site)

        index = (site / "index.html").read_text(encoding="utf-8")
        for name in HOSTILE:
            shown = (name.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
                     .replace('"', "&quot;"))
            check(shown in index, f"{name!r} is not shown escaped on the index")
        check("../../etc &lt;b&gt;" in index, "the field's name is not shown escaped")
        check((site / "teams" / "x.html").is_file(), "no page for the team '../x'")

    for failure in FAILURES:
        print("FAIL:", failure)
    print(f"site check: {len(FAILURES)} failures")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
