#!/usr/bin/env bash
# Regenerates every scene and template from its generator, with the names and orders the
# built game describes, and fails when the result differs from what is committed: the
# committed scenes are always what the generators and the game's tables make.
set -euo pipefail
cd "$(dirname "$0")/../.."
export DRESSUP=${DRESSUP:-$PWD/build/dressup}
for g in tools/scenes/menus/make_scenes.py tools/scenes/framework/make_scenes.py \
         tools/scenes/demo/make_motion_demo.py tools/scenes/shows/make_scenes.py; do
  python3 "$g" >/dev/null
done
if ! git diff --quiet -- assets/scenes assets/templates ||
   [ -n "$(git ls-files --others --exclude-standard -- assets/scenes assets/templates)" ]; then
  echo "the committed scenes differ from what their generators make:"
  git status --short -- assets/scenes assets/templates
  exit 1
fi
echo "scenes: the committed ones are what the generators make"
