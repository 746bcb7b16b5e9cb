#!/usr/bin/env python3
"""Writes the game's user-interface art (SVG) from code.

  python3 tools/art/ui/make_art.py            # every picture
  python3 tools/art/ui/make_art.py icons/ bg/  # only pictures whose path starts with one of these

Pictures land in assets/sprites/ui/, the studio's promotion icons in
assets/Resources/CrossPromotion/Icons/Pellmora/. Files are rewritten only when they change.
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from registry import ART  # noqa: E402
from svg import Svg  # noqa: E402
import catalog  # noqa: E402

MODULES = ['widgets', 'icons', 'categories', 'people', 'flags', 'scenes', 'show_fx', 'framework_art', 'promo', 'look_art',
           'wardrobe_tools_art']
for _m in MODULES:
  if os.path.exists(os.path.join(HERE, _m + '.py')):
    __import__(_m)

ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
UI = os.path.join(ROOT, 'assets', 'sprites', 'ui')
PROMO_PREFIX = 'promo/'
PROMO = os.path.join(ROOT, 'assets', 'Resources', 'CrossPromotion', 'Icons', 'Pellmora')


def out_path(rel):
  if rel.startswith(PROMO_PREFIX):
    return os.path.join(PROMO, rel[len(PROMO_PREFIX):])
  return os.path.join(UI, rel)


def placeholder(svg):
  svg.rect(2, 2, svg.w - 4, svg.h - 4, rx=min(svg.w, svg.h) * 0.15, fill='#f6c6e0', stroke='#b04a86', stroke_width=4)
  svg.circle(svg.w / 2, svg.h / 2, min(svg.w, svg.h) * 0.25, fill='#ffffff', fill_opacity=0.6)


def main(argv):
  only = argv[1:]
  expected = catalog.expected()
  count = missing = 0
  for rel in sorted(set(expected) | set(ART)):
    if only and not any(rel.startswith(p) for p in only):
      continue
    if rel in ART:
      w, h, fn = ART[rel]
      if rel in expected and expected[rel] != (w, h):
        print('size mismatch: %s is %dx%d, expected %dx%d' % ((rel, w, h) + expected[rel]))
    else:
      (w, h), fn = expected[rel], placeholder
      missing += 1
    svg = Svg(w, h)
    fn(svg)
    svg.save(out_path(rel))
    count += 1
  print('wrote %d pictures (%d placeholders)' % (count, missing))


if __name__ == '__main__':
  main(sys.argv)
