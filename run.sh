#!/usr/bin/env bash
# The main job: builds in Release, lays out the installation image in build/image/zev
# and runs zevhost from it with the given arguments. Without arguments it calculates a
# copy of every sample position in examples/ in build/samples, writes their calculation
# documents beside them and prints one line per position with its document.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps.sh --run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEV_BUILD_TESTS=OFF \
      -DZEV_IMAGE_DIR="$PWD/build/image/zev" >/dev/null
cmake --build build/release >/dev/null
if [[ $# -gt 0 ]]; then
  exec build/image/zev/prog/zevhost "$@"
fi
# The samples stay as they are: their copies are calculated, and their documents kept.
work="$PWD/build/samples"
rm -rf "$work"
mkdir -p "$work"
cp examples/*.zvx "$work"/
exec build/image/zev/prog/zevhost table "$work"/*.zvx
