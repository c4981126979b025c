#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format.
#   scripts/format.sh           apply to every tracked source
#   scripts/format.sh --check   list the files that differ and fail if any do
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [[ "${1:-}" == "--check" ]]; then
  # clang-format names each file that differs in its warnings.
  bad=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run 2>&1 |
        sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*-Wclang-format-violations.*/\1/p' | sort -u)
  if [[ -n "$bad" ]]; then
    echo "not formatted (run scripts/format.sh):" >&2
    echo "$bad" >&2
    exit 1
  fi
  exit 0
fi
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format -i
