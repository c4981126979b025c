#!/usr/bin/env bash
# The main job: builds in Release, lays out the installation image in build/image/zev
# and runs zevhost from it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps.sh --run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEV_BUILD_TESTS=OFF \
      -DZEV_IMAGE_DIR="$PWD/build/image/zev" >/dev/null
cmake --build build/release >/dev/null
exec build/image/zev/prog/zevhost "$@"
