#!/usr/bin/env python3
"""Lists the C++ functions longer than N lines in the given folders or files.

    scripts/long-functions.py [-n 80] [--count | --check] PATH...

--check lists them and exits 1 when there is any (the test run uses it).

A function is a brace block whose head ends in a parameter list (with
const, noexcept, override, a trailing return type or a constructor's
initialiser list after it); namespaces, classes, enums and extern "C"
blocks are looked into. Lengths count the lines from the head's first
line to the closing brace. Comments, strings and character literals are
blanked first, so braces inside them do not count.
"""
import argparse
import os
import re
import sys

SOURCE_ENDINGS = (".cpp", ".cc", ".cxx", ".h", ".hpp")
CONTAINER = re.compile(r"^(?:template\s*<.*>\s*)?(?:namespace\b|extern\s+\"C\"|(?:class|struct|union|enum)\b)")
# A head that is a constructor's initialiser list up to a member's name: "C::C() : a(1), b".
INIT_BRACE = re.compile(r"\)\s*(?:noexcept\s*)?:(?!:)[^;]*[\w>]$")
CONTROL = re.compile(r"^(?:if|for|while|switch|catch|do|else|try|return)\b")


def blank(text):
    """Comments, strings and character literals become spaces (newlines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(" " * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def head_name(head):
    """The function's name from its head, or None when the head is no function."""
    head = " ".join(head.split())
    head = re.sub(r"^(?:#.*?\s)?", "", head)
    if not head or CONTROL.match(head) or CONTAINER.match(head):
        return None
    # A constructor's initialiser list: cut at the ':' after the parameter list.
    init = re.search(r"\)\s*(?:noexcept\s*)?:(?!:)", head)
    if init:
        head = head[: init.start() + 1]
    m = re.search(r"([~\w:<>,=!+\-*/\[\]&|^%]+?)\s*\((?:[^()]|\([^()]*\))*\)\s*"
                  r"(?:const|noexcept(?:\([^)]*\))?|override|final|volatile|&|&&|->\s*[\w:<>,\s*&]+|\s)*$", head)
    if not m or "=" in head.split("(")[0].replace("operator=", "").replace("==", ""):
        return None
    return m.group(1)


def functions(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = blank(f.read())
    # Preprocessor lines never start a head.
    text = re.sub(r"(?m)^[ \t]*#.*$", lambda m: " " * len(m.group(0)), text)
    found = []
    stack = []  # (kind, name, start line) per open brace
    head_start = 0
    line = 1
    head_line = 1
    for i, ch in enumerate(text):
        if ch == "\n":
            line += 1
        elif ch in ";}{":
            if ch == "{":
                in_function = any(kind == "f" for kind, _, _ in stack)
                head = text[head_start:i]
                if not in_function and INIT_BRACE.search(" ".join(head.split())):
                    # a member's brace initialiser in a constructor's list: the head goes on
                    stack.append(("i", None, line))
                    continue
                name = None if in_function else head_name(head)
                if name:
                    lead = len(head) - len(head.lstrip())
                    start = head_line + head[:lead].count("\n")
                    stack.append(("f", name, start))
                else:
                    stack.append(("c" if not in_function and CONTAINER.match(" ".join(head.split())) else "b", None, line))
            elif ch == "}" and stack:
                kind, name, start = stack.pop()
                if kind == "i":
                    continue
                if kind == "f":
                    found.append((name, start, line - start + 1))
            head_start = i + 1
            head_line = line
    return found


def sources(paths):
    for p in paths:
        if os.path.isfile(p):
            yield p
        for root, dirs, files in os.walk(p):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.join(root, name)


def main():
    parser = argparse.ArgumentParser(description="C++ functions over N lines")
    parser.add_argument("-n", type=int, default=80, help="longest allowed length in lines (80)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--count", action="store_true", help="print only how many functions are longer")
    mode.add_argument("--check", action="store_true", help="exit 1 when any function is longer")
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()
    rows = []
    for path in sources(args.paths):
        for name, start, length in functions(path):
            if length > args.n:
                rows.append((length, path, start, name))
    rows.sort(key=lambda r: (-r[0], r[1], r[2]))
    if args.count:
        print(len(rows))
        return 0
    for length, path, start, name in rows:
        print(f"{length:5d}  {path}:{start}  {name}")
    if args.check and rows:
        print(f"{len(rows)} function(s) over {args.n} lines: split them by step", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
