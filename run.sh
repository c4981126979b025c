#!/usr/bin/env bash
# The main job: builds in Release, lays out the installation image in build/image/zev
# and runs zevhost from it with the given arguments (file names relative to the folder it
# is started from). Without arguments it calculates a copy of every sample position in
# examples/ in build/samples, writes their calculation documents beside them, converts the
# roof, column and frame positions among them into connection positions and calculates
# those, imports the nodes of the space-frame models among them as connection positions and
# calculates those, and prints one line per position.
set -euo pipefail
here="$PWD"
cd "$(dirname "$0")"
root="$PWD"
./scripts/setup-deps.sh --run
echo "run.sh: configuring the Release build in build/release"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEV_BUILD_TESTS=OFF \
      -DZEV_IMAGE_DIR="$PWD/build/image/zev" >/dev/null
echo "run.sh: building zevhost and the module libraries (the first build takes minutes)"
# ninja's progress: one line that counts up on a terminal, a line per step otherwise
NINJA_STATUS="run.sh: building [%f/%t] " cmake --build build/release
zevhost="$root/build/image/zev/prog/zevhost"
if [[ $# -gt 0 ]]; then
  cd "$here"
  exec "$zevhost" "$@"
fi
# The samples stay as they are: their copies are calculated, and their documents kept.
work="$root/build/samples"
rm -rf "$work"
mkdir -p "$work"
cp examples/*.zvx "$work"/
native=()
foreign=()
for file in "$work"/*.zvx; do
  # positions of the roof, column and frame programs are converted, not calculated
  if grep -q -m1 'progname="\(VOZU\|KOLB\|DOZO\)"' "$file"; then foreign+=("$file"); else native+=("$file"); fi
done
status=0
calculate() {
  local file="$1" log="${1%.zvx}.log"
  echo "run.sh: calculating $(basename "$file") (messages in $(basename "$log"))"
  "$zevhost" calc "$file" >"$log" 2>&1 || {
    status=1
    echo "run.sh: $(basename "$file") was not calculated:" >&2
    cat "$log" >&2
  }
}
for file in "${native[@]}"; do calculate "$file"; done
for file in "${foreign[@]}"; do
  echo "run.sh: converting $(basename "$file")"
  if ! output=$("$zevhost" convert "$file" 2>&1); then
    status=1
    echo "$output" >&2
    continue
  fi
  echo "$output"
  while IFS= read -r converted; do
    calculate "$converted"
    native+=("$converted")
  done < <(sed -n 's/^converted: //p' <<<"$output")
done
# space-frame models: every node that fits a connection type becomes a position of its own
for model in examples/*.pem; do
  [[ -e "$model" ]] || continue
  cp "$model" "$work"/
  echo "run.sh: importing the nodes of $(basename "$model")"
  if ! output=$("$zevhost" import "$work/$(basename "$model")" --all --results 0 --load 0 2>&1); then
    status=1
    echo "$output" >&2
  fi
  while IFS= read -r imported; do
    calculate "$imported"
    native+=("$imported")
  done < <(sed -n 's/^written: .*): //p' <<<"$output")
done
echo
"$zevhost" table "${native[@]}" || status=1
echo
echo "run.sh: documents and positions in $work"
exit "$status"
