#!/usr/bin/env bash
# Runs every driver script of tests/scripts and tests/menus/scripts twice, with the native
# game and with the WebAssembly build under node, the way the script tests run them (fresh
# data folder, seed 1, the script's own "# args:" and "# data-file:" lines), and compares the
# answers line by line.
#   tests/web/compare_scripts.sh NATIVE_EXE NODE_JS WORKDIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$(realpath "${1:?usage: compare_scripts.sh NATIVE_EXE NODE_JS WORKDIR}")
wasm=$(realpath "${2:?}")
work=${3:?}
mkdir -p "$work"
work=$(realpath "$work")
fixtures=$root/tests/fixtures
status=0

run() {  # run WHO SCRIPT ANSWERS
  local who=$1 script=$2 answers=$3 extra=()
  local first
  first=$(head -n 1 "$script")
  if [[ $first =~ ^#\ args:\ (.*)$ ]]; then
    read -r -a extra <<<"${BASH_REMATCH[1]//\$\{FIXTURES\}/$fixtures}"
  fi
  rm -rf "$work/run" && mkdir -p "$work/run"
  # "# data-file: NAME FIXTURE" lines: the fixture starts in the data folder as NAME.
  local name fixture
  while read -r _ _ name fixture; do
    mkdir -p "$work/run/data" && cp "$fixtures/$fixture" "$work/run/data/$name"
  done < <(grep -E '^# data-file: [A-Za-z0-9_.-]+ [A-Za-z0-9_./-]+$' "$script" || true)
  local cmd=("$native")
  [[ $who == wasm ]] && cmd=(node "$wasm")
  (cd "$work/run" && "${cmd[@]}" --headless --data-dir "$work/run/data" --seed 1 "${extra[@]}" --script "$script") \
    >"$answers" 2>"$answers.log" || true
}

for script in "$root"/tests/scripts/*.txt "$root"/tests/menus/scripts/*.txt; do
  name=$(basename "$(dirname "$script")")_$(basename "$script" .txt)
  run native "$script" "$work/$name.native.jsonl"
  run wasm "$script" "$work/$name.wasm.jsonl"
  if cmp -s "$work/$name.native.jsonl" "$work/$name.wasm.jsonl"; then
    echo "same  $name ($(wc -l <"$work/$name.native.jsonl") answers)"
  else
    echo "DIFF  $name"
    diff "$work/$name.native.jsonl" "$work/$name.wasm.jsonl" | head -n 10 || true
    status=1
  fi
done
exit $status
