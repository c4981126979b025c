#!/usr/bin/env python3
"""The comments that let a search find the tables built from the connection-type list.

Every expansion of `ZEV_CONNECTION_TYPES(MACRO)` pastes a type's token or name into the names it
uses (`Check##token` becomes `CheckH1` … `CheckH10`), so `git grep CheckH10` finds no table that
calls it. The `#define` of each such macro therefore carries a comment that lists, in full, the
names it expands to:

    // per type: CheckH1, CheckH2, …, CheckH10
    #define ZEV_TYPE_CHECK(token, number, name, loads, verdict) WithLoads<&CAnschlussPlausi::Check##token>,

This script derives those names from the type list and the macro's body.
    scripts/type-tables.py           list the expansions whose comment is missing or stale; fails if any
    scripts/type-tables.py --write   write every such comment afresh (after a type is added)
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TYPE_LIST = "connection/pemo/connection_types.h"
MARKER = "// per type:"
PARAMETERS = ("token", "number", "name", "loads", "verdict")
COLUMNS = 110
USE = re.compile(r"\bZEV_CONNECTION_TYPES\((\w+)\)")


def connection_types(root):
    """Each line of the type list as a dict of its five fields."""
    with open(os.path.join(root, TYPE_LIST), encoding="utf-8") as f:
        text = f.read()
    rows = re.findall(r"^\s*X\((\w+), (\d+), (\w+), (\w+), (\w+)\)", text, re.M)
    return [dict(zip(PARAMETERS, row)) for row in rows]


def source_files(root):
    """The C++ sources and headers below the root, without build trees and hidden folders."""
    found = []
    for folder, dirs, names in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "build")
        found += [os.path.relpath(os.path.join(folder, n), root) for n in sorted(names) if n.endswith((".cpp", ".h"))]
    return found


def define_at(lines, macro):
    """The index of the `#define` line of a macro and its body (continuation lines joined)."""
    pattern = re.compile(r"^\s*#\s*define\s+" + re.escape(macro) + r"\(")
    for i, line in enumerate(lines):
        if pattern.match(line):
            body, j = [line], i
            while body[-1].rstrip().endswith("\\") and j + 1 < len(lines):
                j += 1
                body.append(lines[j])
            return i, " ".join(body)
    return None, ""


def expanded_names(body, types):
    """The names the macro pastes together from a type's fields, pattern by pattern in the order
    they appear in its body, each for every type in list order."""
    params = body.split("(", 1)[1].split(")", 1)[0]
    names = [p.strip() for p in params.split(",")]
    body = body.split(")", 1)[1]
    pasted = re.compile(r"(\w*)##(\w+)")
    result = []
    for prefix, field in pasted.findall(body):
        if field not in names:
            continue
        key = PARAMETERS[names.index(field)]
        for t in types:
            name = prefix + t[key]
            if name not in result:
                result.append(name)
    return result


def comment_lines(names, indent):
    """The comment naming a macro's expansions, wrapped at the column limit."""
    lines, line = [], indent + MARKER
    for k, name in enumerate(names):
        word = name + ("," if k + 1 < len(names) else "")
        if len(line) + 1 + len(word) > COLUMNS:
            lines.append(line)
            line = indent + "//"
        line += " " + word
    lines.append(line)
    return lines


def comment_above(lines, at):
    """The first line of the marker comment that ends right above line `at` (None when there is
    none) and its text, whitespace folded."""
    start = at
    while start > 0 and lines[start - 1].lstrip().startswith("//"):
        start -= 1
    for i in range(at - 1, start - 1, -1):
        if lines[i].lstrip().startswith(MARKER):
            words = " ".join(l.strip()[2:].strip() for l in lines[i:at])
            return i, " ".join(words.split())
    return None, ""


def expected_text(names):
    return " ".join((MARKER[3:] + " " + ", ".join(names)).split())


def check_file(root, path, types, write):
    """The stale expansions of one file, as messages; with `write` their comments are renewed."""
    full = os.path.join(root, path)
    with open(full, encoding="utf-8") as f:
        text = f.read()
    if "ZEV_CONNECTION_TYPES(" not in text:
        return []
    lines = text.split("\n")
    problems = []
    for macro in dict.fromkeys(USE.findall(text)):
        if macro == "X":
            continue
        at, body = define_at(lines, macro)
        if at is None:
            continue  # a macro defined elsewhere is checked where it is defined
        names = expanded_names(body, types)
        if not names:
            continue  # nothing pasted: the table's own lines name what they hold
        first, found = comment_above(lines, at)
        if found == expected_text(names):
            continue
        problems.append(f"{path}:{at + 1}: {macro}: the comment above it does not name "
                        f"{', '.join(names)}")
        if write:
            indent = re.match(r"\s*", lines[first if first is not None else at]).group(0)
            if first is None:
                first = at
            lines[first:at] = comment_lines(names, indent)
    if write and problems:
        with open(full, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    return problems


def check(root, write=False):
    types = connection_types(root)
    problems = []
    for path in source_files(root):
        if path == TYPE_LIST or not os.path.isfile(os.path.join(root, path)):
            continue
        problems += check_file(root, path, types, write)
    return problems


def main(argv):
    write = "--write" in argv[1:]
    problems = check(ROOT, write)
    for p in problems:
        print(p, file=sys.stderr)
    if problems and not write:
        print("run scripts/type-tables.py --write to renew them", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
