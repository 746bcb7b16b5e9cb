#!/usr/bin/env bash
# The installed game stands alone: installed into a prefix outside the source and build trees,
# it plays the first-run script (drawing, fonts, raster cache, save) without opening, or even
# looking at, any file under those trees. Where it can, the trees are hidden under empty
# folders in a private mount namespace (so a lookup there finds nothing) and every file call
# is traced; with neither unshare nor strace the test is skipped (exit 77).
#
#   install_standalone.sh BUILD_DIR SOURCE_DIR SCRIPT
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
script=$3

hide=()
if unshare -m true 2>/dev/null; then
  hide=(unshare -m)
elif unshare -rm true 2>/dev/null; then
  hide=(unshare -rm)
fi
have_strace=0
if command -v strace >/dev/null && strace -f -qq -o /dev/null true 2>/dev/null; then have_strace=1; fi
if ((${#hide[@]} == 0 && have_strace == 0)); then
  echo "neither a private mount namespace nor strace is available here: skipped"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/dressup-standalone.XXXXXX")
trap 'rm -rf "$work"' EXIT
case "$work/" in "$source"/* | "$build"/*) echo "the scratch folder $work is inside the trees" >&2; exit 1 ;; esac
cmake --install "$build" --prefix "$work/prefix" --strip >/dev/null
cp "$script" "$work/script.txt"
mkdir "$work/run"

play=("$work/prefix/bin/dressup" --headless --data-dir "$work/data" --seed 1 --script "$work/script.txt")
if ((have_strace)); then play=(strace -f -qq -e trace=file -o "$work/trace" "${play[@]}"); fi
if ((${#hide[@]})); then
  # Either tree may hold the other: the build is hidden first, then the sources if still seen.
  inner='mount -t tmpfs none "$1" && { [ ! -d "$2" ] || mount -t tmpfs none "$2"; } && shift 2 && cd "$0" && exec "$@"'
  play=("${hide[@]}" sh -c "$inner" "$work/run" "$build" "$source" "${play[@]}")
else
  cd "$work/run"
fi
if ! "${play[@]}" >"$work/answers.jsonl" 2>"$work/log.txt"; then
  echo "the installed game did not play the script through:"
  grep '"ok":false' "$work/answers.jsonl" || true
  tail -n 20 "$work/log.txt"
  exit 1
fi
if grep -E "(sprite|sound|texture|font) '.*(is missing|cannot be read)" "$work/log.txt"; then
  echo "the installed game misses files of its own (above)"
  exit 1
fi
if ((have_strace)); then
  if grep -F -e "\"$source/" -e "\"$source\"" -e "\"$build/" -e "\"$build\"" "$work/trace"; then
    echo "the installed game reached into the source or build tree (above)"
    exit 1
  fi
  # The trace saw the installed files being read: it watched the right run.
  grep -q "\"$work/prefix/share/dressup/assets/scenes/build.json\"" "$work/trace" ||
    { echo "the trace does not show the installed assets being read"; exit 1; }
fi
echo "played from $work/prefix with the trees hidden (${hide[*]:-no namespace}), traced: $have_strace"
