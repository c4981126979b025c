#!/usr/bin/env bash
# Fuzzes the input readers with libFuzzer (clang): scripts/fuzz.sh <target|all> [seconds]
# (ZEV_FUZZ_JOBS compile jobs, 2 by default).
# Targets are tests/fuzz/<program>.cpp, registered in tests/fuzz/CMakeLists.txt and below.
# Seeds come from tests/fuzz/seeds/<target>/ (which also keeps what a run found, once mended)
# and the files named below. Corpus and findings of a run stay in build/fuzz/<target>/.
#   scripts/fuzz.sh --replay <build> <target|all>
# runs each target of an existing build (the sanitized test build has them) once over every
# seed and stored finding, without fuzzing: ./test.sh does, so every target keeps compiling
# and passing what it once found.
set -euo pipefail
cd "$(dirname "$0")/.."

# target name -> "program|seed globs"; one line per target
declare -A targets=(
  [zvdom]="zvdom_open_fuzz|examples/*.zvx"
  [zvdomedit]="zvdom_edit_fuzz|"
  [formula]="formula_fuzz|"
  [rtf]="rtf_read_fuzz|data/*.rtf data/Vorlagen/*.rtf"
  [richstream]="rich_edit_stream_fuzz|data/*.rtf data/Vorlagen/*.rtf"
  [registry]="registry_fuzz|"
  [profile]="profile_fuzz|"
  [profilecache]="profile_cache_fuzz|"
  [material]="material_fuzz|"
  [descriptor]="descriptor_fuzz|data/pi/*.pi"
  [head]="head_fuzz|examples/*.zvx data/pi/*.pi"
  [url]="url_fuzz|"
  [zvscript]="zvscript_fuzz|"
  [wevortf]="wevo_rtf_fuzz|data/*.rtf data/Vorlagen/*.rtf"
  [wevoeditor]="wevo_editor_fuzz|data/*.rtf data/Vorlagen/*.rtf"
  [tarvikrule]="tarvik_rule_fuzz|"
  [loadsdoc]="loads_document_fuzz|examples/*.zvx"
  [loadtransfer]="load_transfer_fuzz|examples/*.zvx"
  [velbrack]="velbrack_fuzz|"
  [velbrackglued]="velbrack_glued_fuzz|"
  [plodwen]="plodwen_fuzz|"
  [conndesign]="conndesign_fuzz|"
  [formedpart]="formed_part_fuzz|data/cf/sfp/*.sfp"
  [conncalc]="conncalc_fuzz|"
  [vozucall]="vozu_call_fuzz|"
  [vardef]="var_def_fuzz|examples/*.zvx"
  [valuepick]="value_pick_fuzz|examples/*.zvx"
  [positiondata]="position_data_fuzz|examples/*.zvx tests/fixtures/position_data/*.zvx"
  [roofposition]="roof_position_fuzz|"
  [zidoposition]="zido_position_fuzz|examples/composite_*.zvx data/Vorlagen/ZV-ZIDO_*.zvx"
  [wallpanel]="wall_panel_fuzz|examples/wall_panel.zvx data/Vorlagen/ZV-ZIDO_T1*.zvx"
  [compositedraw]="composite_draw_fuzz|examples/composite_*.zvx"
  [storeywalls]="storey_walls_fuzz|examples/storey_t2.zvx data/Vorlagen/ZV-ZIDO_T2*.zvx"
  [zarnposition]="zarn_position_fuzz|examples/*.zvx data/Vorlagen/*.zvx tests/fixtures/modules/kesbran/*.zvx"
  [wevoformula]="wevo_formula_fuzz|data/*.rtf data/Vorlagen/*.rtf"
  [wevodocument]="wevo_document_fuzz|examples/*.zvx"
  [conndocs]="conndocs_fuzz|"
  [drawingh1]="drawing_h1_fuzz|"
  [roofdraw]="roof_draw_fuzz|examples/roof_h8.zvx tests/fuzz/seeds/conndocs/roof.zvx"
  [tabletemplate]="table_template_fuzz|"
  [wevoimport]="wevo_import_fuzz|examples/*.zvx"
  [polyfield]="polyfield_fuzz|"
  [render3d]="render_3d_fuzz|"
  [convert]="convert_fuzz|tests/fuzz/seeds/vozucall/* tests/fuzz/seeds/conncalc/frame.zvx tests/fuzz/seeds/conncalc/column_position_h9.zvx"
  [editscript]="edit_script_fuzz|"
  [pemodirectory]="pemo_directory_fuzz|tests/fixtures/pemo/*.pem"
  [pemopaged]="pemo_paged_fuzz|tests/fixtures/pemo/*.pem"
  [pemoprofilename]="pemo_profile_name_fuzz|tests/fuzz/seeds/pemoprofilename/*"
  [pemotakeover]="pemo_take_over_fuzz|tests/fixtures/pemo/*.pem examples/*.pem"
  [hostcalc]="host_calc_fuzz|examples/*.zvx tests/fuzz/seeds/conncalc/hanger.zvx tests/fuzz/seeds/conndocs/*.zvx tests/fuzz/seeds/drawingh1/hanger.zvx tests/fuzz/seeds/conncalc/lap.zvx"
)
usage="usage: scripts/fuzz.sh [--replay BUILD] all|$(printf '%s\n' "${!targets[@]}" | sort | paste -sd'|') [seconds]"
replay=
if [[ "${1:-}" == --replay ]]; then
  replay=${2:?$usage}
  shift 2
fi
what=${1:?$usage}
seconds=${2:-300}
if [[ "$what" == all ]]; then
  mapfile -t names < <(printf '%s\n' "${!targets[@]}" | sort)
elif [[ -n "${targets[$what]:-}" ]]; then
  names=("$what")
else
  echo "$usage" >&2
  exit 2
fi

# The seed files of a target, one a line.
seed_files() {
  local name=$1 s
  shopt -s nullglob
  for s in tests/fuzz/seeds/"$name"/* ${targets[$name]#*|}; do [[ -f "$s" ]] && printf '%s\n' "$s"; done
  shopt -u nullglob
}

# replay_one <build> <name> <log>: the target once over each of its seeds; its report in
# <log>, ending in "passed" or "failed".
replay_one() {
  local program=$1/fuzzers/${targets[$2]%%|*} seeds
  mapfile -t seeds < <(seed_files "$2")
  if ((${#seeds[@]} == 0)); then
    echo "fuzz replay: $2 has no seeds" >"$3"
    echo failed >>"$3"
    return 0
  fi
  # given files, libFuzzer runs each once and stops at the first failure
  if "$program" -rss_limit_mb=4096 -timeout=60 "${seeds[@]}" >"$3.run" 2>&1; then
    printf 'fuzz replay: %s passed over %d inputs\npassed\n' "$2" "${#seeds[@]}" >"$3"
  else
    { tail -n 40 "$3.run"; echo "fuzz replay: $2 failed"; echo failed; } >"$3"
  fi
}

if [[ -n "$replay" ]]; then
  # the targets side by side, one per core: each spends most of its time starting up
  logs=$(mktemp -d)
  trap 'rm -rf "$logs"' EXIT
  jobs=$(nproc)
  running=0
  for name in "${names[@]}"; do
    replay_one "$replay" "$name" "$logs/$name" &
    if ((++running >= jobs)); then
      wait -n
      running=$((running - 1))
    fi
  done
  wait
  status=0
  for name in "${names[@]}"; do
    if [[ "$(tail -n 1 "$logs/$name")" == passed ]]; then
      head -n -1 "$logs/$name"
    else
      head -n -1 "$logs/$name" >&2
      status=1
    fi
  done
  exit "$status"
fi

./scripts/setup-deps.sh
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEV_FUZZ=ON \
  -DZEV_BUILD_TESTS=OFF >/dev/null
programs=()
for name in "${names[@]}"; do programs+=("${targets[$name]%%|*}"); done
# A shared machine: two compile jobs unless told otherwise.
cmake --build "$build" --parallel "${ZEV_FUZZ_JOBS:-2}" --target "${programs[@]}"

status=0
for name in "${names[@]}"; do
  program=${targets[$name]%%|*}
  out=$build/$name
  mkdir -p "$out/corpus"
  while IFS= read -r s; do cp -n "$s" "$out/corpus/"; done < <(seed_files "$name")
  echo "== $name: $seconds s"
  if ! "$build/fuzzers/$program" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
       -timeout=10 -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" 2>"$out/log"; then
    status=1
    tail -n 40 "$out/log" >&2
  fi
  grep -E '^stat::number_of_executed_units' "$out/log" || true
done
exit "$status"
