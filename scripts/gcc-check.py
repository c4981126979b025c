#!/usr/bin/env python3
"""Compiles the tests and the benchmarks with g++ for its diagnostics only
(-fsyntax-only, -Wall -Wextra -Werror, the Release build's definitions), each test program's
unity batches together. The libraries are compiled by both compilers
already (the clang test build, the g++ Release build of ./run.sh); the test code was
compiled by clang alone, and g++ warns where clang does not (an EXPECT_ in an unbraced if).
The fuzz targets are left out: libFuzzer is clang's, no configuration builds them with g++.
The front end alone, to keep CI's time: the optimiser's own warnings come from the Release
build.

    scripts/gcc-check.py BUILD [jobs]

BUILD is a configured clang build with compile_commands.json (./test.sh's build/test).
Prints g++'s diagnostics and exits 1 when any file gives one.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

# clang's options that g++ does not take or that only shape code generation
DROPPED_PREFIXES = ("-fsanitize", "-fno-sanitize", "-fuse-ld", "-O", "-g", "-MD", "-MF", "-MT",
                    "-fmacro-prefix-map", "-fPIC", "-fPIE")
# clang's precompiled header (-Xclang -include-pch, -Xclang -include): g++ reads each unit on
# its own includes
DROPPED_WITH_VALUE = {"-o", "-c", "-MF", "-MT", "-Xclang"}


def gcc_command(entry, root, unit=None):
    """g++'s command for the entry's options, over the entry's source or over unit."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = ["g++", "-fsyntax-only", "-Wall", "-Wextra", "-Werror", "-DNDEBUG"]
    # the tree's own g++ options (CMakeLists.txt) for g++ 12
    out += ["-Wno-restrict"]
    skip = False
    source = entry["file"]
    for arg in args[1:]:
        if skip:
            skip = False
            continue
        if arg in DROPPED_WITH_VALUE:
            skip = True
            continue
        if arg.startswith(DROPPED_PREFIXES) or arg == source:
            continue
        out.append(arg)
    return out + [unit or source]


def programs(entries, scratch):
    """The units to check, each as the batches it stands for and the file that includes them all
    (None for a single source): the batches of one test program as one unit (g++ spent two
    thirds of a batch's time in GoogleTest's and the standard library's headers)."""
    groups = {}
    for entry in entries:
        match = re.match(r"(.+)_batch_\d+\.cpp$", entry["file"])
        groups.setdefault(match.group(1) if match else entry["file"], []).append(entry)
    for key, batches in groups.items():
        if len(batches) == 1:
            yield batches, None
            continue
        path = os.path.join(scratch, os.path.basename(key) + "_all.cpp")
        with open(path, "w", encoding="utf-8") as f:
            f.writelines(f'#include "{b["file"]}"\n' for b in batches)
        yield batches, path


def is_test_code(source, build, root):
    """A test source, or a unity batch of test sources generated in the build; no fuzz target."""
    fuzz = os.path.join("tests", "fuzz") + os.sep
    relative = [os.path.relpath(source, top) for top in (build, root)]
    return any(r.startswith("tests" + os.sep) for r in relative) and not any(r.startswith(fuzz) for r in relative)


def bench_entries(root, template):
    """The benchmarks are built only by ./bench.sh: checked with a test program's options."""
    folder = os.path.join(root, "bench")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".cpp"):
            yield {"command": template, "file": os.path.join(folder, name), "directory": folder}


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    # the cores this process may run on (os.cpu_count() counts the machine's: on a run pinned to
    # two of eight cores, eight compilers at once took half as long again as two)
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else len(os.sched_getaffinity(0))
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = [e for e in json.load(f) if e["file"].endswith(".cpp") and is_test_code(e["file"], build, root)]
    test_entry = next(e for e in entries if "/tests/" in e["file"])
    template = shlex.join(a for a in shlex.split(test_entry["command"]) if a != test_entry["file"])
    entries += list(bench_entries(root, template))

    def compile_one(entry, unit=None):
        result = subprocess.run(gcc_command(entry, root, unit), cwd=entry["directory"], capture_output=True,
                                text=True)
        return result.returncode == 0 and not result.stderr.strip(), result.stderr

    def run(unit):
        """The diagnostics of each batch the unit stands for, None for a clean one."""
        batches, merged = unit
        clean, errors = compile_one(batches[0], merged)
        if clean:
            return [(b["file"], None) for b in batches]
        if merged is None:
            return [(batches[0]["file"], errors)]
        # batches never compiled together may clash (two helpers of one name): each on its own
        return [(b["file"], None if ok else text) for b in batches for ok, text in [compile_one(b)]]

    failed = 0
    with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        # the largest first, so that no long unit is left for the end alone
        units = sorted(programs(entries, scratch), key=lambda unit: -len(unit[0]))
        for results in pool.map(run, units):
            for source, errors in results:
                if errors is None:
                    continue
                failed += 1
                print(errors, end="", file=sys.stderr)
                print(f"gcc-check: {os.path.relpath(source, root)} gives diagnostics", file=sys.stderr)
    print(f"gcc-check: {len(entries) - failed} of {len(entries)} test and benchmark units clean with g++")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
