#!/usr/bin/env bash
# Regenerates every scene and template from its generator, and the build's raster-cache
# script, with the names and orders the built game describes, and fails when the result
# differs from what is committed: the committed files are always what the generators and the
# game's tables make.
set -euo pipefail
cd "$(dirname "$0")/../.."
export DRESSUP=${DRESSUP:-$PWD/build/dressup}
for g in tools/scenes/menus/make_scenes.py tools/scenes/framework/make_scenes.py \
         tools/scenes/demo/make_motion_demo.py tools/scenes/shows/make_scenes.py tools/make_prebuild_rasters.py; do
  python3 "$g" >/dev/null
done
generated=(assets/scenes assets/templates tools/prebuild_rasters.txt)
if ! git diff --quiet -- "${generated[@]}" ||
   [ -n "$(git ls-files --others --exclude-standard -- "${generated[@]}")" ]; then
  echo "the committed scenes differ from what their generators make:"
  git status --short -- "${generated[@]}"
  exit 1
fi
echo "scenes: the committed ones are what the generators make"
