#!/usr/bin/env python3
"""The README's table of module types: every path it names exists, and each row's slice (its
`git ls-files | grep` arguments) lists files of that row only."""
import glob
import os
import re
import subprocess
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))


def module_types_section():
    """The README's text under "### Module types", up to the next chapter."""
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        text = f.read()
    return text.split("### Module types", 1)[1].split("\n## ", 1)[0]


def table_rows():
    """The rows of the table of module types, as lists of cells."""
    rows = []
    for line in module_types_section().splitlines():
        if not line.startswith("|") or line.startswith("|---"):
            continue
        cells = [c.strip() for c in re.split(r"(?<!\\)\|", line.strip())[1:-1]]
        rows.append(cells)
    return rows[1:]  # without the heading


def named_paths(text):
    """The paths in the code spans of a text: those with a folder, a file name or a pattern."""
    paths = []
    for span in re.findall(r"`([^`]+)`", text):
        if span.startswith("-e ") or " " in span or "/" not in span:
            continue
        paths.append(span.rstrip("/"))
    return paths


def slice_patterns(cell):
    """The patterns of a slice cell ("-e a -e b") as regular expressions of grep."""
    span = re.search(r"`([^`]+)`", cell).group(1)
    return [re.compile(p) for p in re.findall(r"-e (\S+)", span)]


def tracked_files():
    try:
        out = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True, check=True).stdout
        files = out.splitlines()
        if files:
            return files
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for folder, dirs, names in os.walk(ROOT):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
        found += [os.path.relpath(os.path.join(folder, n), ROOT) for n in names]
    return found


class ReadmeTypes(unittest.TestCase):
    def test_table_has_every_type_and_the_converters(self):
        names = [row[0].split()[0] for row in table_rows()]
        for wanted in ["H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10", "Q1/Q2", "T1", "T2", "converters"]:
            self.assertIn(wanted, names)

    def test_every_named_path_exists(self):
        paths = named_paths(module_types_section())
        self.assertTrue(paths)
        for path in paths:
            if "<" in path:  # a pattern of a new type's files
                continue
            with self.subTest(path):
                self.assertTrue(glob.glob(os.path.join(ROOT, path)), f"{path} does not exist")

    def test_each_slice_lists_its_own_files_only(self):
        files = tracked_files()
        owner = {}
        for row in table_rows():
            patterns = slice_patterns(row[1])
            mine = [f for f in files if any(p.search(f) for p in patterns)]
            with self.subTest(row[0]):
                self.assertTrue(mine, "the slice lists nothing")
                for f in mine:
                    self.assertNotIn(f, owner, f"{f} is in the slices of {owner.get(f)} and {row[0]}")
                    owner[f] = row[0]


if __name__ == "__main__":
    sys.exit(unittest.main())
