#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them (all, or those named).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps.sh --bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEV_BUILD_TESTS=OFF -DZEV_BUILD_BENCH=ON >/dev/null
cmake --build build/bench >/dev/null
for b in build/bench/bench/*_bench; do
  name=$(basename "$b")
  if [[ $# -eq 0 || " $* " == *" $name "* ]]; then "$b"; fi
done
