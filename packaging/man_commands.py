#!/usr/bin/env python3
"""Writes the COMMANDS section of tallyfold-cli's manual page, for help2man:
every command and nested command with its --help as the program prints it, so
the page lists exactly the options the program has.

  man_commands.py CLI OUT
"""

import subprocess
import sys


def help_text(cli, path):
    return subprocess.run([cli, *path, "--help"], check=True, capture_output=True,
                          text=True).stdout


def nested(text):
    """The names listed under "Subcommands:" in a help text."""
    names, inside = [], False
    for line in text.splitlines():
        if line.strip() == "Subcommands:":
            inside = True
        elif inside and line.startswith("  ") and line.strip():
            names.append(line.split()[0])
        elif inside:
            inside = False
    return names


def roff(line):
    """A line of text kept as it is printed in a no-fill block."""
    line = line.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + line if line.startswith((".", "'")) else line


def sections(cli, path):
    text = help_text(cli, path)
    if path:
        yield ".SS \"%s\"\n.nf\n%s\n.fi\n" % (
            " ".join(path), "\n".join(roff(l) for l in text.rstrip("\n").splitlines()))
    for name in nested(text):
        yield from sections(cli, path + [name])


def main():
    cli, out = sys.argv[1:]
    with open(out, "w") as f:
        f.write("[COMMANDS]\n")
        f.writelines(sections(cli, []))


if __name__ == "__main__":
    main()
