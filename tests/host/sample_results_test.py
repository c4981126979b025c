"""The results of every sample position, compared with the fixture that pins them.

The positions are those ./run.sh calculates: every sample in examples/ (the roof, column and
frame programs' positions converted first, then their connection positions calculated) and
every position `zevhost import MODEL --all --results 0 --load 0` writes from the sample
space-frame models. Each is calculated by one `zevhost calc --keys`; the fixture holds what
it prints (the governing check, each result key with its value to three decimals, sorted, the
messages) and its exit status. A change that moves a result on purpose renews the fixture
(scripts/renew-results.sh), so that the change of every result is a reviewed diff of it.

Usage: sample_results_test.py ZEVHOST EXAMPLES FIXTURE [--write] [--jobs N]
"""

import argparse
import concurrent.futures
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

FOREIGN = re.compile(rb'progname="(VOZU|KOLB|DOZO)"')
HEADER = ("# The results of every sample position: `zevhost calc --keys` of each sample, converted\n"
          "# and imported position (tests/host/sample_results_test.py). Renew it with\n"
          "# scripts/renew-results.sh when a change moves a result on purpose.\n")


class Runner:
    """Runs zevhost in one folder, its output with that folder's name taken out."""

    def __init__(self, program, folder):
        self.program, self.folder = program, folder
        self.env = {k: v for k, v in os.environ.items() if not k.startswith(("ZEV_", "LC_", "LANG"))}
        self.env.update(ZEV_USER_DIR=folder, LC_ALL="C")

    def run(self, *args):
        done = subprocess.run([self.program, *args], cwd=self.folder, env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=600)
        text = done.stdout.decode("utf-8", "replace").replace(self.folder + os.sep, "")
        return done.returncode, text.splitlines()


def calculated(runner, name):
    """The block of one position: its name, exit status and what calc --keys prints, keys sorted."""
    status, lines = runner.run("calc", name, "--keys")
    keys = sorted(line for line in lines if re.match(r"^  \S.* = ", line))
    rest = [line for line in lines if not re.match(r"^  \S.* = ", line)]
    at = rest.index("utilisations (governing values):") + 1 if "utilisations (governing values):" in rest else len(rest)
    return [f"== {name}", f"exit status: {status}", *rest[:at], *keys, *rest[at:]]


def written_names(lines, pattern):
    """The positions a convert or an import names in its report, by file name."""
    return [os.path.basename(m.group(1)) for m in map(re.compile(pattern).match, lines) if m]


def fresh_results(program, examples, jobs):
    samples = sorted(n for n in os.listdir(examples) if n.endswith(".zvx"))
    models = sorted(n for n in os.listdir(examples) if n.endswith(".pem"))
    with tempfile.TemporaryDirectory() as folder:
        folder = os.path.realpath(folder)
        for name in samples + models:
            shutil.copy(os.path.join(examples, name), folder)
        runner = Runner(program, folder)
        blocks, positions = [], []
        for name in samples:
            with open(os.path.join(folder, name), "rb") as f:
                foreign = FOREIGN.search(f.read()) is not None
            if not foreign:
                positions.append(name)
                continue
            status, lines = runner.run("convert", name)
            converted = written_names(lines, r"^converted: (.*)$")
            blocks.append([f"== {name} (converted)", f"exit status: {status}",
                           *(f"converted: {n}" for n in converted)])
            positions += converted
        for model in models:
            status, lines = runner.run("import", model, "--all", "--results", "0", "--load", "0")
            imported = written_names(lines, r"^written: .*\): (.*)$")
            blocks.append([f"== {model} (imported)", f"exit status: {status}",
                           *(f"written: {n}" for n in sorted(imported))])
            positions += imported
        # each position is calculated once, in a folder it shares with no other run of its own
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            blocks += pool.map(lambda name: calculated(runner, name), positions)
    blocks.sort(key=lambda block: block[0])
    return HEADER + "".join("\n" + "".join(line + "\n" for line in block) for block in blocks)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zevhost")
    parser.add_argument("examples")
    parser.add_argument("fixture")
    parser.add_argument("--write", action="store_true", help="renew the fixture instead of comparing")
    parser.add_argument("--jobs", type=int, default=1, help="positions calculated at once")
    args = parser.parse_args()
    sys.stdout.reconfigure(errors="backslashreplace")  # the German texts on any terminal
    fresh = fresh_results(os.path.abspath(args.zevhost), os.path.abspath(args.examples), max(1, args.jobs))
    if args.write:
        with open(args.fixture, "w", encoding="utf-8", newline="\n") as f:
            f.write(fresh)
        print(f"written: {args.fixture}")
        return 0
    with open(args.fixture, encoding="utf-8") as f:
        pinned = f.read()
    if fresh == pinned:
        print("every sample's results are those of the fixture")
        return 0
    sys.stdout.writelines(difflib.unified_diff(pinned.splitlines(keepends=True), fresh.splitlines(keepends=True),
                                               "fixture " + args.fixture, "this run"))
    print("\nThe results differ from the fixture. Where the change is meant, renew it with "
          "scripts/renew-results.sh [BUILD DIR] and commit the fixture's diff with the change.")
    return 1


if __name__ == "__main__":
    sys.exit(main())
