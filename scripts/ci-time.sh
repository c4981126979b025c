#!/usr/bin/env bash
# Times what CI does on a small machine: a fresh clone of HEAD, ./test.sh on two cores with
# the compiler cache off. Prints the wall time and the CPU time of the whole run.
#   scripts/ci-time.sh [cores]
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${1:-2}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q . "$scratch/zev"
cpus=$(seq -s, 0 $((cores - 1)))
export CCACHE_DISABLE=1
TIMEFORMAT="wall: %R s on $cores cores, cold (no compiler cache); cpu: %U s user, %S s system"
time {
  taskset -c "$cpus" "$scratch/zev/test.sh" >"$scratch/log" 2>&1 || { tail -n 30 "$scratch/log"; exit 1; }
}
grep -E 'tests passed' "$scratch/log"
