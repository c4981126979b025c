#!/usr/bin/env bash
# Renews the fixture of every sample's results (tests/host/fixtures/sample_results.txt) from a
# fresh run of zevhost in the given build folder (build/test by default), built first, so that
# a change that moves a result on purpose shows it as a diff of the fixture to review.
#   scripts/renew-results.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
[[ -f "$build/CMakeCache.txt" ]] || { echo "renew-results.sh: $build is no configured build folder" >&2; exit 2; }
# zevhost, the module libraries and the installation image they are run from
cmake --build "$build" -j "$(nproc)" --target zevhost Kesbran Tramvel image velpin
image=$(sed -n 's/^ZEV_IMAGE_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:quarantine_size_mb=64:max_malloc_fill_size=256}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
python3 tests/host/sample_results_test.py "$image/prog/zevhost" examples tests/host/fixtures/sample_results.txt \
  --write --jobs "$(nproc)"
git --no-pager diff --stat -- tests/host/fixtures/sample_results.txt
