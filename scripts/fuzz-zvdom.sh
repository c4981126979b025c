#!/usr/bin/env bash
# Fuzzes the document store's file reader with libFuzzer (clang), for the given number of
# seconds (default 300). Not part of ./test.sh. Corpus and findings stay in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
seconds=${1:-300}
out=build/fuzz
mkdir -p "$out/corpus"
cp -n examples/*.zvx "$out/corpus/" 2>/dev/null || true
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
  tests/fuzz/zvdom_open_fuzz.cpp platform/zvdom/*.cpp platform/win/*.cpp \
  -lpugixml -lxxhash -o "$out/zvdom_open_fuzz"
"$out/zvdom_open_fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
  -artifact_prefix="$out/" "$out/corpus"
