#!/usr/bin/env python3
"""Keeps the layer order of the source tree: reads every #include "..." line of the
libraries and fails when a folder includes one that is not below it, when library folders
form a cycle, when a library includes a folder whose target its CMakeLists.txt does not
declare (PUBLIC when a header of it includes it), or when code outside tests/ and bench/
includes a test header.

    scripts/check-layers.py [root]
"""
import os
import re
import sys

# Rank of each library folder: a folder may include folders of a lower rank only. Folders
# below a listed one take its rank unless they are listed themselves. The module trees
# hold sub-folders of one rank; the cycle check keeps them apart.
RANKS = {
    "platform/win": 0,
    "platform/zvdom": 1,
    "platform/ui": 1,
    "platform/richedit": 2,
    "platform/lingvar": 2,
    "platform/inet": 2,
    "platform/zvmate": 2,
    "platform/kvr": 2,
    "platform/sectorix": 2,
    "platform/vistrom": 2,
    "platform/gridctrl": 2,
    "platform/zvscript": 2,
    "platform/tarvik": 2,
    "platform/ui/testing": 3,
    "platform/gridctrl/testing": 4,
    "platform/richedit/testing": 4,
    "platform/rtfx": 3,
    "platform/sekvat": 3,
    "platform/velbrack/kernel": 2,
    "platform/velbrack": 3,
    "platform/plodwen": 3,
    "framework/system": 10,
    "framework/geometry": 10,
    "framework/helpers": 11,
    "framework/values": 12,
    "framework/geometry/sketch": 12,
    "framework/materials": 13,
    "framework/profiles": 13,
    "framework/position": 14,
    "framework/ui": 15,
    # Imported values sit between the input grids and the folders that take values over.
    "framework/loads/import": 15.5,
    # The calculation document reads the variable sheet; its editor sits on the document.
    "framework/calcdoc/sheet": 15.8,
    "framework/calcdoc": 16,
    "framework/calcdoc/document": 16.1,
    "framework/calcdoc/editor": 16.3,
    "framework/loads": 16,
    # The dialogs that take exported values over write them into the variable sheet.
    "framework/loads/import_dialogs": 16.2,
    # the load transfer adds actions to the load combinations, never the other way round
    "framework/loads/transfer": 16.5,
    "framework/position_data": 17,
    "connection/design": 20,
    "connection/calc": 21,
    "connection/checks": 22,
    "connection/drawings": 22,
    "connection/documents": 23,
    "connection/entries": 24,
    "member_module": 30,
    "connection_module": 30,
    # The type base and the records below the connection types, the types below the shell
    # that owns one object of each.
    "connection_module/shell/type_base": 30,
    "connection_module/types": 30.2,
    "connection_module/shell": 30.5,
    "host": 40,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
TARGET = re.compile(r"zev_(?:static|shared)_library\(\s*(\S+)(.*?)\)", re.S)


def library_folders(root):
    """Folders with a CMakeLists.txt outside tests/, bench/ and build trees."""
    found = []
    for top in ("platform", "framework", "connection", "member_module", "connection_module", "host"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            if "CMakeLists.txt" in files:
                found.append(os.path.relpath(folder, root))
    return found


def owner(path, folders):
    """The library folder a repository path belongs to, or None."""
    folder = os.path.dirname(path)
    while folder:
        if folder in folders:
            return folder
        folder = os.path.dirname(folder)
    return None


def rank(folder):
    probe = folder
    while probe:
        if probe in RANKS:
            return RANKS[probe]
        probe = os.path.dirname(probe)
    return None


def parse_declared(root, folder):
    with open(os.path.join(root, folder, "CMakeLists.txt"), encoding="utf-8") as f:
        text = re.sub(r"#.*", "", f.read())
    match = TARGET.search(text)
    if not match:
        return None, set(), set()
    public, private = set(), set()
    current = public
    for word in match.group(2).split():
        if word == "PUBLIC":
            current = public
        elif word == "PRIVATE":
            current = private
        else:
            current.add(word)
    return match.group(1), public, private


def find_cycle(edges):
    """One cycle of the folder graph as a list, or None (iterative depth-first search)."""
    state = {}
    for start in sorted(edges):
        if state.get(start):
            continue
        stack = [(start, iter(sorted(edges.get(start, ()))))]
        path = [start]
        state[start] = 1
        while stack:
            node, children = stack[-1]
            child = next(children, None)
            if child is None:
                stack.pop()
                path.pop()
                state[node] = 2
            elif state.get(child) == 1:
                return path[path.index(child):] + [child]
            elif not state.get(child):
                state[child] = 1
                path.append(child)
                stack.append((child, iter(sorted(edges.get(child, ())))))
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    folders = set(library_folders(root))
    targets = {f: parse_declared(root, f) for f in folders}
    errors = []
    edges = {}
    for folder in sorted(folders):
        if rank(folder) is None:
            errors.append(f"{folder}: library folder without a place in the layer order")
            continue
        name, public, private = targets[folder]
        for entry in sorted(os.listdir(os.path.join(root, folder))):
            if not entry.endswith((".h", ".cpp")):
                continue
            source = os.path.join(folder, entry)
            with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = match.group(1)
                    where = f"{source}:{number}: includes {included}"
                    if included.startswith(("tests/", "bench/")):
                        errors.append(f"{where}: test code in a library")
                        continue
                    other = owner(included, folders)
                    if other is None or other == folder:
                        continue
                    edges.setdefault(folder, set()).add(other)
                    if rank(other) is None or rank(other) >= rank(folder):
                        errors.append(f"{where}: {other} is not below {folder}")
                    other_name = targets[other][0]
                    if name and other_name:
                        if entry.endswith(".h") and other_name not in public:
                            errors.append(f"{where}: {other_name} is not a PUBLIC dependency of {name}")
                        elif other_name not in public | private:
                            errors.append(f"{where}: {other_name} is not a declared dependency of {name}")
    cycle = find_cycle(edges)
    if cycle:
        errors.append("cycle between library folders: " + " -> ".join(cycle))
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
