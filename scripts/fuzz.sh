#!/usr/bin/env bash
# Fuzzes one input reader with libFuzzer (clang): scripts/fuzz.sh <target> [seconds]
#   zvdom    the document store's file reader
#   formula  the formula parser and evaluator
#   rtf      the RTF reader
# Not part of ./test.sh. Corpus and findings stay in build/fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh zvdom|formula|rtf [seconds]}
seconds=${2:-300}
./scripts/setup-deps.sh
case "$target" in
  zvdom)
    sources=(tests/fuzz/zvdom_open_fuzz.cpp platform/zvdom/*.cpp platform/win/*.cpp)
    libs=(-lpugixml -lxxhash)
    seeds=(examples/*.zvx) ;;
  formula)
    sources=(tests/fuzz/formula_fuzz.cpp framework/values/formula_evaluator.cpp framework/values/zev_parser.cpp
             framework/values/text_list_helpers.cpp framework/values/string_path_helpers.cpp platform/ui/*.cpp
             framework/values/angle_unit.cpp framework/system/registry.cpp platform/win/*.cpp)
    libs=()
    seeds=() ;;
  rtf)
    sources=(tests/fuzz/rtf_read_fuzz.cpp platform/richedit/*.cpp)
    libs=()
    seeds=(data/*.rtf data/Vorlagen/*.rtf) ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac
out=build/fuzz/$target
mkdir -p "$out/corpus"
for s in "${seeds[@]}"; do cp -n "$s" "$out/corpus/" 2>/dev/null || true; done
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
  "${sources[@]}" "${libs[@]}" -o "$out/fuzz"
"$out/fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 -timeout=10 \
  -artifact_prefix="$out/" "$out/corpus"
