#!/usr/bin/env bash
# Checks RTF files against a real reader: converts each with LibreOffice (headless) to
# PDF and to text in a temporary folder, prints the text, and reports every file that
# does not convert. ./test.sh runs it on every sample's document with --quiet, which prints
# a line per file instead of the text. Usage: scripts/check-rtf.sh [--quiet] file.rtf...
set -uo pipefail
quiet=0
if [[ "${1:-}" == "--quiet" ]]; then
  quiet=1
  shift
fi
if [[ $# -eq 0 ]]; then
  echo "usage: $0 [--quiet] file.rtf..." >&2
  exit 2
fi
office=$(command -v soffice || command -v libreoffice || true)
if [[ -z "$office" ]]; then
  echo "LibreOffice is not installed (e.g. apt-get install libreoffice-writer-nogui); nothing checked." >&2
  exit 2
fi
echo "$("$office" --version 2>/dev/null | head -n 1)"
out=$(mktemp -d)
# private profiles, so that a running office is not disturbed: one per conversion below
profiles=$(mktemp -d)
trap 'rm -rf "$out" "$profiles"' EXIT
failed=0
files=()
for file in "$@"; do
  if [[ ! -f "$file" ]]; then
    echo "FAILED: $file: no such file"
    failed=1
  else
    files+=("$(realpath "$file")")  # absolute, so that no name is taken for an option
  fi
done
((${#files[@]})) || exit 1
# One office start per format converts every file (a start costs seconds), the two side by
# side, each with a profile of its own; each file is then checked for its output.
for format in pdf "txt:Text (encoded):UTF8"; do
  "$office" "-env:UserInstallation=file://$profiles/${format%%:*}" --headless --convert-to "$format" \
    --outdir "$out" "${files[@]}" >"$out/log.${format%%:*}" 2>&1 &
done
wait
for file in "${files[@]}"; do
  base=$(basename "${file%.*}")
  for ext in pdf txt; do
    if [[ ! -s "$out/$base.$ext" ]]; then
      echo "FAILED: $file: no $ext"
      tail -n 5 "$out/log.$ext" | sed 's/^/  /'
      failed=1
    fi
  done
  if [[ -s "$out/$base.pdf" ]]; then
    echo "== $file: $(stat -c %s "$out/$base.pdf") bytes of PDF"
  fi
  if [[ -s "$out/$base.txt" && $quiet -eq 0 ]]; then
    echo "== $file as text:"
    cat "$out/$base.txt"
    echo
  fi
done
exit $failed
